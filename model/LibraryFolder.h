#pragma once

#include <QString>
#include <QStringList>

// Full paths of the files "*.CFG" (any letter case) directly in a_Folder,
// sorted by file name ignoring case, so the catalogues never depend on the
// order in which the file system lists a folder.
QStringList ListLibraryFiles(const QString& a_Folder);

// A folder name taken from a library file is used only when it names a
// folder directly below its parent: not empty, no separator, not "." or "..".
bool IsPlainFolderName(const QString& a_Name);
