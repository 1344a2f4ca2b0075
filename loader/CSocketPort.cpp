/*
 * Carries packet-sized messages over a Unix-domain socket, one message per call. Open has to
 * succeed before Send or Receive can, and both of these poll first so that a silent peer costs a
 * bounded wait. The descriptor is the state they share: -1 means closed, and Close puts it back to
 * that, so closing twice is harmless.
 */
#include "CSocketPort.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

CSocketPort::CSocketPort(QString a_Path, int a_WaitMs) : m_Path(std::move(a_Path)), m_WaitMs(a_WaitMs)
{
}

CSocketPort::~CSocketPort()
{
    Close();
}

bool CSocketPort::Open()
{
    Close();
    const QByteArray path = QFile::encodeName(m_Path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for a terminating zero, which the zeroed address supplies, so one that
    // exactly fills sun_path is refused.
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    m_Socket = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (m_Socket < 0)
        return false;
    if (::connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        Close();
        return false;
    }
    return true;
}

bool CSocketPort::Close()
{
    if (m_Socket >= 0) {
        ::close(m_Socket);
        m_Socket = -1;
    }
    return true;
}

bool CSocketPort::Send(const quint8* a_Data, int a_Length, int)
{
    if (m_Socket < 0 || a_Length <= 0 || a_Length > kUsbMaxPacket || !WaitFor(POLLOUT, m_WaitMs))
        return false;
    // MSG_NOSIGNAL turns a vanished peer into a failed send instead of a SIGPIPE, which by default
    // ends the process.
    const ssize_t sent = ::send(m_Socket, a_Data, size_t(a_Length), MSG_NOSIGNAL);
    return sent == a_Length;
}

bool CSocketPort::Receive(quint8* a_Buffer, int a_Capacity, int a_TimeoutUnits)
{
    if (m_Socket < 0 || a_Capacity < kUsbMaxPacket || !WaitFor(POLLIN, a_TimeoutUnits * m_WaitMs))
        return false;
    // MSG_TRUNC reports the whole message size, so a reply longer than one
    // packet is refused instead of being taken cut short.
    const ssize_t count = ::recv(m_Socket, a_Buffer, kUsbMaxPacket, MSG_TRUNC);
    if (count <= 0 || count > kUsbMaxPacket)
        return false;
    return IsCompleteReply(a_Buffer, int(count));
}

bool CSocketPort::WaitFor(short a_Events, int a_Milliseconds) const
{
    pollfd entry{m_Socket, a_Events, 0};
    int ready;
    do
        ready = ::poll(&entry, 1, a_Milliseconds);
    while (ready < 0 && errno == EINTR);
    // A hang-up or an error alone also makes poll return 1, so the requested event is checked as
    // well.
    return ready == 1 && (entry.revents & a_Events);
}
