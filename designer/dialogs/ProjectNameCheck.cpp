/*
 * Refuses three whole names first, then tests each character against the control range, DEL and a
 * fixed set; it does no trimming itself.
 */
#include "ProjectNameCheck.h"

bool IsUsableProjectName(const QString& a_TrimmedName)
{
    if (a_TrimmedName.isEmpty() || a_TrimmedName == QLatin1String(".") || a_TrimmedName == QLatin1String(".."))
        return false;
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : a_TrimmedName) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || refused.contains(c))
            return false;
    }
    return true;
}
