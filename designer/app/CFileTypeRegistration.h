#pragma once

#include <QString>

// Registers the project file type ".HPX" with the desktop: a shared-mime-info
// entry for the type and a desktop entry that opens such files with this
// program. The installed package carries both system-wide; at every start the
// designer refreshes the user's own copies under its data folder so that the
// open command names the program that is running (a build tree or a moved
// copy included). Files are rewritten, and the desktop's caches refreshed,
// only when their content changed.
class CFileTypeRegistration
{
public:
    static constexpr char kMimeType[] = "application/x-km510-project";

    // a_DataDir: the user's data folder (XDG_DATA_HOME).
    explicit CFileTypeRegistration(const QString& a_DataDir) : m_DataDir(a_DataDir) {}

    // Writes what differs; true when the files hold the current entries.
    bool Register(const QString& a_ProgramPath);

    QString MimeFilePath() const;
    QString DesktopFilePath() const;

    static QString MimeEntry();
    static QString DesktopEntry(const QString& a_ProgramPath);

private:
    // Writes a_Text unless the file holds it already; a_Changed tells which.
    static bool WriteIfChanged(const QString& a_Path, const QString& a_Text, bool& a_Changed);
    static void RefreshCache(const QString& a_Tool, const QString& a_Dir);

    QString m_DataDir;
};
