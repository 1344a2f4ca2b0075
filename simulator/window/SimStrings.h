#pragma once

#include <QString>

// The simulator's own texts.
enum SimStringId {
    kStrAboutMenu = 101,      // system menu item of the about box
    kStrAboutCaption,
    kStrAboutVersion,
    kStrOk,
    kStrClose,
    kStrSkinMissing,          // %1: the skin file's path
    kStrImageTooLarge,        // %1: the image path, %2: the limit in bytes
    kStrRetentiveUnusable,    // %1: the file and what is wrong with it
};

QString SimString(SimStringId a_Id);
