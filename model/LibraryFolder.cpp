#include "LibraryFolder.h"

#include <QDir>

#include <algorithm>

QStringList ListLibraryFiles(const QString& a_Folder)
{
    const QDir dir(a_Folder);
    QStringList names = dir.entryList({QStringLiteral("*.CFG")}, QDir::Files | QDir::Readable, QDir::Unsorted);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    QStringList paths;
    for (const QString& name : names)
        paths.append(dir.filePath(name));
    return paths;
}

bool IsPlainFolderName(const QString& a_Name)
{
    return !a_Name.isEmpty() && a_Name != QLatin1String(".") && a_Name != QLatin1String("..")
        && !a_Name.contains(u'/') && !a_Name.contains(u'\\');
}
