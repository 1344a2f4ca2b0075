/*
 * Lists and resolves the entries of a library folder in an order that does not depend on the file
 * system. Both lookups read the folder unsorted and pass the names through SortByName.
 */
#include "LibraryFolder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

void SortByName(QStringList& a_Names)
{
    // Names equal but for case are ordered by code units, "A.CFG" before "a.cfg". Without this
    // second key their order would be left open, and ResolveLibraryPath could pick a different one
    // of them from run to run.
    std::sort(a_Names.begin(), a_Names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

} // namespace

QStringList ListLibraryFiles(const QString& a_Folder)
{
    const QDir dir(a_Folder);
    QStringList names = dir.entryList({QStringLiteral("*.CFG")}, QDir::Files, QDir::Unsorted);
    SortByName(names);
    QStringList paths;
    for (const QString& name : names)
        paths.append(dir.filePath(name));
    return paths;
}

QString ResolveLibraryPath(const QString& a_Folder, const QString& a_Name)
{
    const QDir dir(a_Folder);
    const QString exact = dir.filePath(a_Name);
    if (QFileInfo::exists(exact))
        return exact;
    QStringList names = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    SortByName(names);
    for (const QString& name : names)
        if (name.compare(a_Name, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return exact;
}

bool IsPlainFolderName(const QString& a_Name)
{
    return !a_Name.isEmpty() && a_Name != QLatin1String(".") && a_Name != QLatin1String("..")
        && !a_Name.contains(u'/') && !a_Name.contains(u'\\');
}
