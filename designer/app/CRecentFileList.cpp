/*
 * Keeps the latest project paths, newest first, and mirrors them in the settings. The settings
 * object is held by reference and must outlive the list.
 */
#include "CRecentFileList.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kGroup = QStringLiteral("Recent File List");

QString EntryKey(int a_Index)
{
    // Keys count from one: index 0 is "File1".
    return QStringLiteral("File%1").arg(a_Index + 1);
}

} // namespace

CRecentFileList::CRecentFileList(QSettings& a_Settings, int a_Size) : m_Settings(a_Settings), m_Size(a_Size)
{
    m_Settings.beginGroup(kGroup);
    for (int i = 0; i < m_Size; ++i) {
        const QString path = m_Settings.value(EntryKey(i)).toString();
        // Skipping empty entries closes gaps in the stored numbering.
        if (!path.isEmpty())
            m_Paths.append(path);
    }
    m_Settings.endGroup();
}

void CRecentFileList::Add(const QString& a_Path)
{
    // One absolute spelling per path lets removeAll find an earlier entry, which then moves to the
    // front.
    const QString path = QDir::cleanPath(QFileInfo(a_Path).absoluteFilePath());
    m_Paths.removeAll(path);
    m_Paths.prepend(path);
    while (m_Paths.size() > m_Size)
        m_Paths.removeLast();
    Write();
}

QString CRecentFileList::At(int a_Index) const
{
    return m_Paths.value(a_Index);
}

void CRecentFileList::Write() const
{
    m_Settings.beginGroup(kGroup);
    // Clears the group first, so a shorter list leaves no old entries behind.
    m_Settings.remove(QString());
    for (int i = 0; i < m_Paths.size(); ++i)
        m_Settings.setValue(EntryKey(i), m_Paths[i]);
    m_Settings.endGroup();
    m_Settings.sync();
}
