#pragma once

#include <QSettings>
#include <QStringList>

// The most recently used project files, newest first, kept in the profile's
// "Recent File List" group as File1..FileN.
class CRecentFileList
{
public:
    CRecentFileList(QSettings& a_Settings, int a_Size);

    void Add(const QString& a_Path);
    // Entry a_Index (0 = newest); empty when there is none.
    QString At(int a_Index) const;
    int Size() const { return m_Size; }
    // Writes the list back to the profile.
    void Write() const;

private:
    QSettings& m_Settings;
    int m_Size;
    QStringList m_Paths;
};
