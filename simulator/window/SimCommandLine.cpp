#include "SimCommandLine.h"

#include <QStringList>

#include <algorithm>

SimCommandLine SimCommandLine::Parse(const QString& a_CommandLine)
{
    SimCommandLine result;
    const QString line = a_CommandLine.left(255);
    qsizetype from = 0;
    if (line.startsWith(QLatin1Char('"'))) {
        from = line.indexOf(QLatin1Char('"'), 1);
        if (from < 0)
            return result;
    }
    const qsizetype blank = line.indexOf(QLatin1Char(' '), from);
    if (blank < 0)
        return result;
    // The number as a C library would read it: leading blanks, digits.
    qsizetype i = blank;
    while (i < line.size() && line[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == QLatin1Char('-') || line[i] == QLatin1Char('+')))
        negative = line[i++] == QLatin1Char('-');
    uint32_t number = 0;
    while (i < line.size() && line[i].isDigit())
        number = number * 10 + uint32_t(line[i++].digitValue());
    if (negative)
        number = 0u - number;
    result.skin = std::clamp(int(number % 3), 1, 2);
    const qsizetype open = line.indexOf(QLatin1Char('"'), blank);
    const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char('"'), open + 1);
    if (close > open + 1 && close - open - 1 <= 259)
        result.imagePath = line.mid(open + 1, close - open - 1);
    return result;
}

SimCommandLine SimCommandLine::FromArguments(const QStringList& a_Arguments)
{
    // Arguments arrive split and unquoted: quote the path again so the one
    // parser serves both forms.
    QString line = QStringLiteral("ZKGui");
    if (a_Arguments.size() > 1)
        line += QLatin1Char(' ') + a_Arguments[1];
    if (a_Arguments.size() > 2)
        line += QStringLiteral(" \"") + a_Arguments[2] + QLatin1Char('"');
    return Parse(line);
}
