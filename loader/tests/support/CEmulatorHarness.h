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
    // receive unit.
    PortFactory Factory(int a_WaitMs = 300) const;
    bool Start();

private:
    QTemporaryDir m_Dir;
    CPanelEmulator m_Panel;
    int m_RestartMs;
    std::unique_ptr<CEmulatorServer> m_Server;
    std::atomic<bool> m_Stop = false;
    std::thread m_Thread;
};
