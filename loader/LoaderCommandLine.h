#pragma once

#include <QString>
#include <QStringList>

// What the loader takes from its command line: "-f" (or "-F") and the package
// path; "-D"/"-d" and "-U"/"-u" set the upload flag, which changes nothing.
// The options are read only when at least three arguments follow the program.
struct LoaderCommandLine {
    QString m_PackagePath;
    quint32 m_Upload = 0;

    static LoaderCommandLine Parse(const QStringList& a_Arguments);
};
