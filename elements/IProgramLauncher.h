#pragma once

#include <QString>
#include <QStringList>

// Starts the designer's companion programs as separate processes, each with
// an argument list (never through a shell). Tests bind a recording launcher.
class IProgramLauncher
{
public:
    virtual ~IProgramLauncher() = default;
    // Starts the program without waiting for it; false when it did not start.
    virtual bool StartDetached(const QString& a_Program, const QStringList& a_Arguments) = 0;
    // Runs the program to its end, ignoring its exit code; false when it did
    // not start.
    virtual bool RunAndWait(const QString& a_Program, const QStringList& a_Arguments) = 0;
};
