#pragma once

#include <QString>

class QFile;

// Path and file helpers of the designer. Paths use "/" as their separator.

// Cuts the path at its last "/": without a_KeepSeparator everything from the "/" on
// goes, with it the "/" stays. A path without "/" is left as it is.
void StripLastPathPart(QString& a_Path, bool a_KeepSeparator);

// The path made absolute against the current folder, with "." and ".." parts
// resolved; symbolic links are kept as named. Empty stays empty. A project path
// is made absolute where it enters, because opening a project changes the
// current folder.
QString AbsoluteFilePath(const QString& a_Path);

// The part after the last "/" (the whole path when it has none).
QString GetFileNamePart(const QString& a_Path);

// True when a search for the path finds a file or folder; "*" and "?" in its last part
// match as in a file search.
bool FileExists(const QString& a_Path);

// True when the path names an existing file or folder.
bool PathExists(const QString& a_Path);

// True when the path exists already; otherwise creates that one folder (its parent must
// exist) and answers whether that worked.
bool EnsureDirectory(const QString& a_Path);

// Appends "/" when the path does not end with one.
void AppendBackslash(QString& a_Path);

// Open a_File on the path, created anew for writing or existing for reading. On failure
// the reason is shown through the message sink and false is returned. Reading
// opens only regular files (a FIFO or a device is refused with a message).
bool OpenFileForWrite(QFile& a_File, const QString& a_Path);
bool OpenFileForRead(QFile& a_File, const QString& a_Path);
