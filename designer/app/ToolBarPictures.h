#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

// The pictures of the designer's toolbars: one strip per toolbar (the element
// toolbar shares the main toolbar's element pictures), a picture
// per button from left to right, light grey (192, 192, 192) standing for
// transparent.
QPixmap MainToolBarStrip();      // 18 x 16 per picture
QPixmap AlignToolBarStrip();     // 16 x 15 per picture

// Cuts a strip into a_Count pictures of equal width, the key colour made
// transparent.
QList<QIcon> SplitStrip(const QPixmap& a_Strip, int a_Count);
