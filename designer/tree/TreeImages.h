#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QtGlobal>

// The project tree's pictures and the tags of element items.
enum TreeImage : int {
    TreeImageComm = 1,
    TreeImagePort = 2,
    TreeImageGlobal = 3,
    TreeImageAlarm = 4,
    TreeImageFrame = 5,
    TreeImageDefaultElement = 6,
    TreeImageLanguage = 15,
    TreeImageFrames = 16,
    TreeImageNew = 17,
    TreeImageCount = 19,
};

// The 19 pictures of 16 x 16 pixels, by image index.
const QList<QIcon>& TreeImages();
// "LED", "FK", ... by element type; empty for type 8 and for any code the
// table does not know (a damaged file or clipboard).
QString ElementTreeTag(quint32 a_Type);
// The image of an element item; the lamp's for type 8 and unknown codes.
int ElementTreeImage(quint32 a_Type);
