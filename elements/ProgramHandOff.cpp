/*
 * Builds the command lines of the companion programs and passes them to the launcher, with
 * LocateProgram choosing the path each time. The simulator and the loader go through
 * StartOrReport, which shows a message on failure; the transfer tool is waited for and its result
 * handed back without one; the image viewer's result is dropped.
 */
#include "ProgramHandOff.h"

#include "AppDir.h"
#include "IProgramLauncher.h"
#include "MessageSink.h"
#include "StringTable.h"

#include <QFileInfo>

namespace {

QString PortArgument(int a_Port)
{
    // Keeps the low byte only: 3 stays "3", 259 also becomes "3" and -1 becomes "255".
    return QString::number(a_Port & 0xFF);
}

// Starts a companion program; a failed start is told with the program's name.
BOOL StartOrReport(IProgramLauncher& a_Launcher, const QString& a_Name, const QStringList& a_Arguments)
{
    if (a_Launcher.StartDetached(LocateProgram(a_Name), a_Arguments))
        return 1;
    // The message carries the bare name, not the located path.
    ShowMessage(ResString(IDS_START_FAILED) + a_Name, MsgButtons::Ok, MsgIcon::Error);
    return 0;
}

} // namespace

QString LocateProgram(const QString& a_Name)
{
    // The name is appended without a separator, so the folder from GetAppDir has to end with one.
    const QFileInfo beside(GetAppDir(true) + a_Name);
    // A file that is present but not executable counts as absent, and the bare name is returned.
    return beside.isFile() && beside.isExecutable() ? beside.filePath() : a_Name;
}

BOOL StartSimulator(IProgramLauncher& a_Launcher, const QString& a_ImagePath, int a_ModelId)
{
    return StartOrReport(a_Launcher, QLatin1String(kSimulatorProgram),
                         {QString::number(a_ModelId), a_ImagePath});
}

BOOL StartLoader(IProgramLauncher& a_Launcher, const QString& a_PackagePath)
{
    return StartOrReport(a_Launcher, QLatin1String(kLoaderProgram),
                         {QStringLiteral("-D"), QStringLiteral("-f"), a_PackagePath});
}

BOOL StartTransferUpload(IProgramLauncher& a_Launcher, const QString& a_FilePath, int a_Port)
{
    // Blocks the caller until the launcher returns.
    return a_Launcher.RunAndWait(LocateProgram(QLatin1String(kTransferToolProgram)),
                                 {QStringLiteral("-U"), QStringLiteral("-f"), a_FilePath, QStringLiteral("-c"),
                                  PortArgument(a_Port)});
}

BOOL StartTransferDownload(IProgramLauncher& a_Launcher, const QString& a_FilePath, int a_S, int a_I, int a_V,
                           int a_Port)
{
    // The three values are passed in decimal as given, negative ones included; only the port is
    // reduced to a byte.
    return a_Launcher.RunAndWait(LocateProgram(QLatin1String(kTransferToolProgram)),
                                 {QStringLiteral("-D"), QStringLiteral("-f"), a_FilePath, QStringLiteral("-s"),
                                  QString::number(a_S), QStringLiteral("-i"), QString::number(a_I),
                                  QStringLiteral("-v"), QString::number(a_V), QStringLiteral("-c"),
                                  PortArgument(a_Port)});
}

void StartImageViewer(IProgramLauncher& a_Launcher, const QString& a_ImagePath)
{
    a_Launcher.StartDetached(LocateProgram(QLatin1String(kImageViewerProgram)),
                             {QStringLiteral("-o"), QStringLiteral("-f"), a_ImagePath});
}
