/*
 * Finds the program directory by trying the test override, then the environment variable, then the
 * executable's own folder.
 */
#include "AppDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString& Override()
{
    static QString dir;
    return dir;
}

QString ExecutableDir()
{
    // Without an application object Qt cannot give this path, so the folder comes from the link to
    // the running executable.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

} // namespace

QString GetAppDir(bool a_KeepSeparator)
{
    QString dir = Override();
    if (dir.isEmpty())
        dir = qEnvironmentVariable("KM510_APP_DIR");
    if (dir.isEmpty())
        dir = ExecutableDir();
    // cleanPath drops a trailing slash except for the root "/", hence the check before one is
    // added.
    dir = QDir::cleanPath(QDir::fromNativeSeparators(dir));
    if (a_KeepSeparator && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

void SetAppDirOverride(const QString& a_Dir)
{
    Override() = a_Dir;
}
