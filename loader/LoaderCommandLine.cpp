/*
 * Turns the argument list into settings in one pass, where a later switch overrides an earlier one
 * of its kind.
 */
#include "LoaderCommandLine.h"

LoaderCommandLine LoaderCommandLine::Parse(const QStringList& a_Arguments)
{
    LoaderCommandLine line;
    // With three strings or fewer the defaults stand, even if a switch is among them.
    if (a_Arguments.size() <= 3)
        return line;
    for (qsizetype i = 0; i < a_Arguments.size(); ++i) {
        const QString& argument = a_Arguments[i];
        if (argument == QLatin1String("-D") || argument == QLatin1String("-d")) {
            line.m_Upload = 0;
        } else if (argument == QLatin1String("-U") || argument == QLatin1String("-u")) {
            line.m_Upload = 1;
        } else if (argument == QLatin1String("-f") || argument == QLatin1String("-F")) {
            line.m_PackagePath = i + 1 < a_Arguments.size() ? a_Arguments[i + 1] : QString();
            // Steps over the path, so a package named -u is not taken for a switch.
            ++i;
        }
    }
    return line;
}
