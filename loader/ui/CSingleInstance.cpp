#include "CSingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kPeerWaitMs = 1000;
const char kRaiseRequest[] = "raise\n";

// A real folder (not a link to one) of this user's, closed to everyone else.
bool IsPrivateFolder(const QString& a_Path)
{
    struct stat info {};
    if (a_Path.isEmpty() || ::lstat(QFile::encodeName(a_Path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

CSingleInstance::CSingleInstance(const QString& a_ProgramName, QObject* a_Parent)
    : QObject(a_Parent), m_ServerName(ServerName(a_ProgramName))
{
    // Only the same user may ask us to come to the front.
    m_Server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_Server, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
}

QString CSingleInstance::SocketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime))
        return runtime;
    const QString own = QDir::temp().filePath(QStringLiteral("km510-%1").arg(::getuid()));
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return IsPrivateFolder(own) ? own : QString();
}

QString CSingleInstance::ServerName(const QString& a_ProgramName)
{
    const QString folder = SocketFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(a_ProgramName);
}

bool CSingleInstance::Claim()
{
    if (m_ServerName.isEmpty())
        return true;
    // Asking first matters: a listen with access options replaces an existing
    // socket file, so it would succeed beside a running copy.
    if (AskRunningCopyToRaise())
        return false;
    // Nobody answers: any socket there was left by a copy that did not end
    // cleanly.
    QLocalServer::removeServer(m_ServerName);
    // A copy that cannot listen (a path too long for a socket address) still
    // runs; only a later copy will not find it.
    m_Server.listen(m_ServerName);
    return true;
}

bool CSingleInstance::AskRunningCopyToRaise() const
{
    QLocalSocket socket;
    socket.connectToServer(m_ServerName);
    if (!socket.waitForConnected(kPeerWaitMs))
        return false;
    socket.write(kRaiseRequest);
    socket.waitForBytesWritten(kPeerWaitMs);
    socket.disconnectFromServer();
    return true;
}

void CSingleInstance::OnNewConnection()
{
    while (QLocalSocket* peer = m_Server.nextPendingConnection()) {
        // The request may have arrived already, or arrive later.
        const auto readRequest = [this, peer] {
            m_Requests[peer].append(peer->readAll());
            if (m_Requests[peer].contains(kRaiseRequest)) {
                m_Requests.remove(peer);
                peer->disconnectFromServer();
                emit RaiseRequested();
            }
        };
        connect(peer, &QLocalSocket::readyRead, this, readRequest);
        connect(peer, &QLocalSocket::disconnected, this, [this, peer] {
            m_Requests.remove(peer);
            peer->deleteLater();
        });
        readRequest();
    }
}
