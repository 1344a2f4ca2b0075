/*
 * Writes the MIME entry and the desktop entry below the data folder and has the desktop's caches
 * rebuilt for what changed. Register drives it all: each text is built in memory, WriteIfChanged
 * compares it with the file on disk, and its flag decides whether RefreshCache runs for that
 * folder. A start with nothing new therefore writes no file and launches no tool.
 */
#include "CFileTypeRegistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A desktop entry's Exec value quotes the program path and escapes what the
// desktop entry format reserves inside quotes.
QString QuotedExecArgument(const QString& a_Path)
{
    QString escaped;
    for (QChar c : a_Path) {
        // First level: the characters reserved inside quotes get a backslash.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    // Second level: the entry's string values are unescaped once before the quoting is read, so
    // each backslash is doubled again. A "$" becomes "\$" above and "\\$" here; a single backslash
    // ends as four. This must follow the loop, or the new backslashes would be missed.
    escaped.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    // A single percent sign would start a field code such as %f.
    escaped.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return u'"' + escaped + u'"';
}

} // namespace

QString CFileTypeRegistration::MimeFilePath() const
{
    return QDir(m_DataDir).filePath(QStringLiteral("mime/packages/km510-project.xml"));
}

QString CFileTypeRegistration::DesktopFilePath() const
{
    return QDir(m_DataDir).filePath(QStringLiteral("applications/km510.desktop"));
}

QString CFileTypeRegistration::MimeEntry()
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>KM510 Document</comment>\n"
               "    <comment xml:lang=\"zh_CN\">KM510 工程文件</comment>\n"
               "    <glob pattern=\"*.hpx\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(QLatin1String(kMimeType));
}

QString CFileTypeRegistration::DesktopEntry(const QString& a_ProgramPath)
{
    // Both values are filled in by one arg call, so a "%1" inside the program path is not taken
    // for a place marker; "%f" is no marker and stays for the desktop.
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=KALDO KM510\n"
               "Comment=KM510 工程文件 (*.HPX)\n"
               "Exec=%1 %f\n"
               "MimeType=%2;\n"
               "Terminal=false\n"
               "Categories=Development;Engineering;\n")
        .arg(QuotedExecArgument(a_ProgramPath), QLatin1String(kMimeType));
}

bool CFileTypeRegistration::Register(const QString& a_ProgramPath)
{
    bool mimeChanged = false;
    bool desktopChanged = false;
    // The second file is not tried when the first fails. The flags are kept apart from the result,
    // so a MIME entry that was written still gets its cache refreshed when the desktop entry
    // fails.
    const bool written = WriteIfChanged(MimeFilePath(), MimeEntry(), mimeChanged)
        && WriteIfChanged(DesktopFilePath(), DesktopEntry(a_ProgramPath), desktopChanged);
    // The tool wants the "mime" folder, one above "packages"; RefreshCache resolves the "..".
    if (mimeChanged)
        RefreshCache(QStringLiteral("update-mime-database"), QFileInfo(MimeFilePath()).dir().absolutePath() + "/..");
    if (desktopChanged)
        RefreshCache(QStringLiteral("update-desktop-database"), QFileInfo(DesktopFilePath()).absolutePath());
    return written;
}

bool CFileTypeRegistration::WriteIfChanged(const QString& a_Path, const QString& a_Text, bool& a_Changed)
{
    const QByteArray bytes = a_Text.toUtf8();
    QFile current(a_Path);
    // A missing or unreadable file counts as different and is written anew.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return true;
    current.close();
    if (!QDir().mkpath(QFileInfo(a_Path).absolutePath()))
        return false;
    // QSaveFile writes beside the target and replaces it on commit, so a failed write leaves the
    // old entry whole.
    QSaveFile file(a_Path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    a_Changed = true;
    return true;
}

// The desktop reads its caches, not the entries: rebuild them in the
// background when the tool is installed.
void CFileTypeRegistration::RefreshCache(const QString& a_Tool, const QString& a_Dir)
{
    const QString tool = QStandardPaths::findExecutable(a_Tool);
    if (!tool.isEmpty())
        QProcess::startDetached(tool, {QDir::cleanPath(a_Dir)});
}
