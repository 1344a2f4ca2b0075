#pragma once

#include <QString>
#include <QStringList>

// Full paths of the files "*.CFG" (any letter case) directly in a_Folder,
// sorted by file name ignoring case, so the catalogues never depend on the
// order in which the file system lists a folder.
QStringList ListLibraryFiles(const QString& a_Folder);

// The path of the entry a_Name in a_Folder, matched ignoring letter case as on
// the system the library files come from: the exact name when it exists, else
// the first entry (in name order) that differs only in case, else the exact
// name (which then does not exist).
QString ResolveLibraryPath(const QString& a_Folder, const QString& a_Name);

// A folder name taken from a library file is used only when it names a
// folder directly below its parent: not empty, no separator, not "." or "..".
bool IsPlainFolderName(const QString& a_Name);
