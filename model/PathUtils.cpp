/*
 * Cuts and completes paths as plain text, and asks Qt about the files they name. Only "/" counts
 * as a separator in the text functions. Both open functions go through OpenOrReport, which opens
 * the caller's QFile and shows a message on failure, so a caller has only to test the result.
 */
#include "PathUtils.h"

#include "MessageSink.h"
#include "StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool HasWildcard(const QString& a_Name)
{
    return a_Name.contains(u'*') || a_Name.contains(u'?');
}

bool OpenOrReport(QFile& a_File, const QString& a_Path, QIODevice::OpenMode a_Mode)
{
    a_File.setFileName(a_Path);
    // A mode that also writes does not count as reading, so opening for writing skips the file
    // type check and the "not found" message.
    const bool reading = (a_Mode & QIODevice::ReadOnly) && !(a_Mode & QIODevice::WriteOnly);
    const QFileInfo info(a_Path);
    // Only a regular file is read: opening a FIFO would wait for a writer for
    // ever, a device would read without end.
    const bool special = reading && info.exists() && !info.isFile();
    if (!special && a_File.open(a_Mode))
        return true;
    const bool missing = reading && !info.exists();
    // A special file was never opened, so the QFile has no error to quote and the reason is given
    // here.
    const QString reason = special ? QStringLiteral("不是普通文件") : a_File.errorString();
    ShowMessage(missing ? ResString(IDS_FILE_NOT_FOUND).arg(a_Path)
                        : ResString(IDS_FILE_OPEN_FAILED).arg(a_Path, reason),
                MsgButtons::Ok, MsgIcon::Warning);
    return false;
}

} // namespace

void StripLastPathPart(QString& a_Path, bool a_KeepSeparator)
{
    const qsizetype at = a_Path.lastIndexOf(u'/');
    // "/a/b" becomes "/a/" with a_KeepSeparator and "/a" without it; "/a" without it becomes
    // empty.
    if (at >= 0)
        a_Path.truncate(a_KeepSeparator ? at + 1 : at);
}

QString AbsoluteFilePath(const QString& a_Path)
{
    if (a_Path.isEmpty())
        return a_Path;
    return QDir::cleanPath(QFileInfo(a_Path).absoluteFilePath());
}

QString GetFileNamePart(const QString& a_Path)
{
    // Without a "/" lastIndexOf gives -1, so the part starts at 0 and is the whole path.
    return a_Path.mid(a_Path.lastIndexOf(u'/') + 1);
}

bool FileExists(const QString& a_Path)
{
    const QString name = GetFileNamePart(a_Path);
    if (!HasWildcard(name))
        return !a_Path.isEmpty() && QFileInfo::exists(a_Path);
    QString folder = a_Path;
    StripLastPathPart(folder, true);
    // A bare pattern such as "*.cfg" leaves no folder part and is searched for in the current
    // folder.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    return !dir.entryList({name}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty();
}

bool PathExists(const QString& a_Path)
{
    return !a_Path.isEmpty() && QFileInfo::exists(a_Path);
}

bool EnsureDirectory(const QString& a_Path)
{
    if (PathExists(a_Path))
        return true;
    return !a_Path.isEmpty() && QDir().mkdir(a_Path);
}

// An empty path becomes "/", the root folder.
void AppendBackslash(QString& a_Path)
{
    if (!a_Path.endsWith(u'/'))
        a_Path.append(u'/');
}

bool OpenFileForWrite(QFile& a_File, const QString& a_Path)
{
    return OpenOrReport(a_File, a_Path, QIODevice::WriteOnly | QIODevice::Truncate);
}

bool OpenFileForRead(QFile& a_File, const QString& a_Path)
{
    return OpenOrReport(a_File, a_Path, QIODevice::ReadOnly);
}
