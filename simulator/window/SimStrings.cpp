/*
 * Maps each text id to its wording; callers fill the %1 and %2 places with arg(), and an ampersand
 * marks a menu shortcut letter.
 */
#include "SimStrings.h"

QString SimString(SimStringId a_Id)
{
    switch (a_Id) {
    case kStrAboutMenu:
        return QStringLiteral("关于 PanelSim(&A)...");
    case kStrAboutCaption:
        return QStringLiteral("关于 PanelSim");
    case kStrAboutVersion:
        return QStringLiteral("PanelSim 1.0 版");
    case kStrOk:
        return QStringLiteral("确定");
    case kStrClose:
        return QStringLiteral("&Close");
    case kStrSkinMissing:
        return QStringLiteral("Skin file missing or unreadable: %1");
    case kStrImageTooLarge:
        return QStringLiteral("Image file %1 is larger than %2 bytes and cannot be run.");
    case kStrRetentiveUnusable:
        return QStringLiteral("Retentive registers are not kept: %1");
    }
    // An id outside the enum gives a null string.
    return {};
}
