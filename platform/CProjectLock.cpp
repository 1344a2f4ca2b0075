#include "CProjectLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// The user's own runtime folder, so that other users can neither see nor
// block the locks; the temporary folder where there is none.
QString DefaultLockDir()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return base + QStringLiteral("/km510-locks");
}

} // namespace

CProjectLock::CProjectLock(const QString& a_LockDir)
    : m_LockDir(a_LockDir.isEmpty() ? DefaultLockDir() : a_LockDir)
{
}

CProjectLock::~CProjectLock()
{
    Release();
}

QString CProjectLock::LockKey(const QString& a_ProjectPath)
{
    const QFileInfo info(a_ProjectPath);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // A file not written yet (Save As locks before it saves): its folder's
    // canonical form, so that the key is the one the saved file will have.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!folder.isEmpty())
        return QDir::cleanPath(folder + QLatin1Char('/') + info.fileName());
    return QDir::cleanPath(info.absoluteFilePath());
}

QString CProjectLock::LockFileFor(const QString& a_Key) const
{
    const QByteArray hash = QCryptographicHash::hash(a_Key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return m_LockDir + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

bool CProjectLock::Acquire(const QString& a_ProjectPath)
{
    Release();
    if (!QDir().mkpath(m_LockDir))
        return false;
    const QString key = LockKey(a_ProjectPath);
    auto lockFile = std::make_unique<QLockFile>(LockFileFor(key));
    // Only a lock whose process has ended is stale, however old it is.
    lockFile->setStaleLockTime(0);
    if (!lockFile->tryLock(0))
        return false;
    m_pLockFile = std::move(lockFile);
    m_LockedPath = key;
    return true;
}

void CProjectLock::Release()
{
    if (m_pLockFile)
        m_pLockFile->unlock();
    m_pLockFile.reset();
    m_LockedPath.clear();
}

bool CProjectLock::IsHeld() const
{
    return m_pLockFile && m_pLockFile->isLocked();
}
