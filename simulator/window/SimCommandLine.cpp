/*
 * Takes the skin from the first argument after the program name and the image path from the
 * second, keeping the defaults for what is absent or an empty path.
 */
#include "SimCommandLine.h"

#include <algorithm>

int SimCommandLine::SkinOfModel(const QString& a_Number)
{
    qsizetype i = 0;
    while (i < a_Number.size() && a_Number[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < a_Number.size() && (a_Number[i] == QLatin1Char('-') || a_Number[i] == QLatin1Char('+')))
        negative = a_Number[i++] == QLatin1Char('-');
    uint32_t number = 0;
    while (i < a_Number.size() && a_Number[i] >= QLatin1Char('0') && a_Number[i] <= QLatin1Char('9'))
        number = number * 10 + uint32_t(a_Number[i++].unicode() - '0');
    if (negative)
        number = 0u - number;
    // Text without leading digits counts as 0. Remainders 0 and 1 both give skin 1, and 2 gives
    // skin 2; "-2" wraps to 4294967294, whose remainder is 2.
    return std::clamp(int(number % 3), 1, 2);
}

SimCommandLine SimCommandLine::FromArguments(const QStringList& a_Arguments)
{
    SimCommandLine result;
    if (a_Arguments.size() > 1)
        result.skin = SkinOfModel(a_Arguments[1]);
    if (a_Arguments.size() > 2 && !a_Arguments[2].isEmpty())
        result.imagePath = a_Arguments[2];
    return result;
}
