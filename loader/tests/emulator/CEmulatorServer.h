#pragma once

#include <QString>

#include <atomic>

class CPanelEmulator;

// Serves a panel emulator on an AF_UNIX SOCK_SEQPACKET socket, one message
// per USB bulk packet. While the panel restarts the socket is gone, so a
// connect fails as an open of the USB device fails.
class CEmulatorServer {
public:
    CEmulatorServer(QString a_Path, CPanelEmulator& a_Panel, int a_RestartMs);
    ~CEmulatorServer();
    CEmulatorServer(const CEmulatorServer&) = delete;
    CEmulatorServer& operator=(const CEmulatorServer&) = delete;

    bool Listen();
    // Serves until a_Stop is set; checks it at least every 50 ms.
    void Run(const std::atomic<bool>& a_Stop);
    // From the reply that restarts the panel (set before it is sent) until
    // the socket is back.
    bool IsRestarting() const { return m_RestartsDone < m_RestartsBegun; }
    int RestartMs() const { return m_RestartMs; }

private:
    void Serve(int a_Client, const std::atomic<bool>& a_Stop);
    void GoAway();
    void PauseFor(int a_Milliseconds, const std::atomic<bool>& a_Stop);

    QString m_Path;
    CPanelEmulator& m_Panel;
    int m_RestartMs;
    int m_Listener = -1;
    std::atomic<int> m_RestartsBegun = 0;
    std::atomic<int> m_RestartsDone = 0;
};
