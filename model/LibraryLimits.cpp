/*
 * Finds the first library value outside its limits and words the report about it.
 */
#include "LibraryLimits.h"

#include "MessageSink.h"

QString FirstOutOfRange(std::span<const RangeCheck> a_Checks)
{
    // Both limits are inclusive: 256 checked against 0..255 ends the search with "<name> = 256
    // (0..255)".
    for (const RangeCheck& check : a_Checks)
        if (check.m_Value < check.m_Min || check.m_Value > check.m_Max)
            return QStringLiteral("%1 = %2 (%3..%4)")
                .arg(QLatin1String(check.m_Name))
                .arg(check.m_Value)
                .arg(check.m_Min)
                .arg(check.m_Max);
    return {};
}

void ShowValueOutOfRange(const QString& a_Path, const QString& a_What)
{
    // One arg call fills both places at once, so a "%2" inside the path is not replaced.
    ShowMessage(QStringLiteral("Value out of range in %1: %2").arg(a_Path, a_What));
}
