/*
 * Carries messages between one client at a time and the panel, and plays a panel restart by taking
 * the socket away. Run accepts a client and hands it to Serve, which passes each message to the
 * panel and sends back the answer after its delay. A reply that restarts the panel closes both
 * client and listener, waits, moves the panel on and listens again. Every loop looks at the stop
 * flag, so another thread or a signal can end it.
 */
#include "CEmulatorServer.h"

#include "CPanelEmulator.h"

#include <QFile>

#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kPollMs = 50;

bool Readable(int a_Socket)
{
    pollfd entry{a_Socket, POLLIN, 0};
    // A closed peer also counts as readable, so the read that follows sees the end. A timeout or
    // an interrupting signal gives false, and the caller looks at its stop flag again.
    return ::poll(&entry, 1, kPollMs) == 1;
}

} // namespace

CEmulatorServer::CEmulatorServer(QString a_Path, CPanelEmulator& a_Panel, int a_RestartMs)
    : m_Path(std::move(a_Path)), m_Panel(a_Panel), m_RestartMs(a_RestartMs)
{
}

CEmulatorServer::~CEmulatorServer()
{
    GoAway();
}

bool CEmulatorServer::Listen()
{
    const QByteArray path = QFile::encodeName(m_Path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the terminating zero, which the cleared address already holds.
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ::unlink(path.constData());
    m_Listener = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (m_Listener < 0)
        return false;
    if (::bind(m_Listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_Listener, 4) != 0) {
        GoAway();
        return false;
    }
    return true;
}

void CEmulatorServer::GoAway()
{
    if (m_Listener < 0)
        return;
    ::close(m_Listener);
    m_Listener = -1;
    ::unlink(QFile::encodeName(m_Path).constData());
}

void CEmulatorServer::Run(const std::atomic<bool>& a_Stop)
{
    while (!a_Stop) {
        if (m_Listener < 0 && !Listen())
            return;
        if (!Readable(m_Listener))
            continue;
        const int client = ::accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0)
            Serve(client, a_Stop);
    }
}

void CEmulatorServer::Serve(int a_Client, const std::atomic<bool>& a_Stop)
{
    QByteArray request(4096, Qt::Uninitialized);
    while (!a_Stop) {
        if (!Readable(a_Client))
            continue;
        const ssize_t count = ::recv(a_Client, request.data(), size_t(request.size()), 0);
        if (count <= 0)
            break;
        const PanelReply reply = m_Panel.Handle(request.left(count));
        PauseFor(reply.m_DelayMs, a_Stop);
        // A dropped reply still restarts the panel: m_Send plays no part here.
        if (reply.m_RestartAfter)
            ++m_RestartsBegun;
        if (reply.m_Send)
            ::send(a_Client, reply.m_Frame.constData(), size_t(reply.m_Frame.size()), MSG_NOSIGNAL);
        if (reply.m_RestartAfter) {
            ::close(a_Client);
            GoAway();
            PauseFor(m_RestartMs, a_Stop);
            m_Panel.Restart();
            Listen();
            ++m_RestartsDone;
            return;
        }
    }
    ::close(a_Client);
}

void CEmulatorServer::PauseFor(int a_Milliseconds, const std::atomic<bool>& a_Stop)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(a_Milliseconds);
    // Sleeping at most 5 ms at a time lets a stop cut a long delay short.
    while (!a_Stop && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(a_Milliseconds, 5)));
}
