/*
 * Runs external programs through QProcess, either detached or blocking the caller until the
 * program ends.
 */
#include "CProcessLauncher.h"

#include <QProcess>

bool CProcessLauncher::StartDetached(const QString& a_Program, const QStringList& a_Arguments)
{
    return QProcess::startDetached(a_Program, a_Arguments);
}

bool CProcessLauncher::RunAndWait(const QString& a_Program, const QStringList& a_Arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(a_Program, a_Arguments);
    if (!process.waitForStarted(-1))
        return false;
    // -1 waits without a time limit; the exit code is not looked at, so true means only that the
    // program started.
    process.waitForFinished(-1);
    return true;
}
