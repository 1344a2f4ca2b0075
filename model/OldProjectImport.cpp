/*
 * Holds the state of an old-project import and finds its file by comparing every name in the
 * folder, hidden files included.
 */
#include "OldProjectImport.h"

#include <QDir>

int g_OldProjectImported = 0;
CLegacyPlc* g_CurrentLegacyPlc = nullptr;

QString FindSysFile(const QDir& a_Folder)
{
    const QStringList files = a_Folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : files) {
        if (name.compare(QLatin1String(kSysFileName), Qt::CaseInsensitive) == 0)
            return a_Folder.filePath(name);
    }
    return QString();
}
