#pragma once

#include "CDownloadPortFactory.h"
#include "CPanelEmulator.h"

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>

class CEmulatorServer;

// A panel emulator served on a socket in a temporary folder by a thread of
// its own, and a transport factory that reaches it.
class CEmulatorHarness {
public:
    explicit CEmulatorHarness(int a_RestartMs = 5);
    ~CEmulatorHarness();

    CPanelEmulator& Panel() { return m_Panel; }
    QString SocketPath() const;
    QString FilePath(const QString& a_Name) const;
    // Socket transports to the emulator with a_WaitMs for each send and
    // receive unit: the transports' own wait, so an answer is never late
    // because the machine is busy.
    PortFactory Factory(int a_WaitMs = kPortWaitMs) const;
    bool Start();
    // Returns once a restart of the panel is over, so a test's scaled waits
    // never end before the emulator is back, however busy the machine. A
    // restart of a second or more is what a test makes the panel stay away
    // for: that one is not waited for.
    void WaitWhileRestarting() const;

private:
    QTemporaryDir m_Dir;
    CPanelEmulator m_Panel;
    int m_RestartMs;
    std::unique_ptr<CEmulatorServer> m_Server;
    std::atomic<bool> m_Stop = false;
    std::thread m_Thread;
};
