#pragma once

#include "IProgramLauncher.h"

// Starts programs with QProcess, in the designer's environment and current
// directory.
class CProcessLauncher : public IProgramLauncher
{
public:
    bool StartDetached(const QString& a_Program, const QStringList& a_Arguments) override;
    bool RunAndWait(const QString& a_Program, const QStringList& a_Arguments) override;
};
