/*
 * Runs the panel emulator on a thread inside the test process. Start opens the socket before the
 * thread begins, so a client can connect as soon as Start returns true. It must not be called
 * again while that thread is joinable, because assigning over such a thread terminates the
 * process.
 */
#include "CEmulatorHarness.h"

#include "CEmulatorServer.h"
#include "CSocketPort.h"

#include <QDeadlineTimer>

#include <chrono>
#include <thread>

CEmulatorHarness::CEmulatorHarness(int a_RestartMs) : m_RestartMs(a_RestartMs)
{
}

CEmulatorHarness::~CEmulatorHarness()
{
    m_Stop = true;
    // The join must come before the members are destroyed, as the thread uses the server and the
    // panel. Without a successful Start there is nothing to join.
    if (m_Thread.joinable())
        m_Thread.join();
}

QString CEmulatorHarness::SocketPath() const
{
    return m_Dir.filePath(QStringLiteral("panel.sock"));
}

QString CEmulatorHarness::FilePath(const QString& a_Name) const
{
    return m_Dir.filePath(a_Name);
}

PortFactory CEmulatorHarness::Factory(int a_WaitMs) const
{
    const QString path = SocketPath();
    return [path, a_WaitMs](const CPortSettings&) -> std::unique_ptr<CDownloadPort> {
        return std::make_unique<CSocketPort>(path, a_WaitMs);
    };
}

bool CEmulatorHarness::Start()
{
    m_Server = std::make_unique<CEmulatorServer>(SocketPath(), m_Panel, m_RestartMs);
    if (!m_Server->Listen())
        return false;
    m_Thread = std::thread([this] { m_Server->Run(m_Stop); });
    return true;
}

void CEmulatorHarness::WaitWhileRestarting() const
{
    constexpr int kShortRestartMs = 1000;
    constexpr int kHangMs = 60000;
    if (!m_Server || m_Server->RestartMs() >= kShortRestartMs)
        return;
    for (QDeadlineTimer deadline(kHangMs); m_Server->IsRestarting() && !deadline.hasExpired();)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
