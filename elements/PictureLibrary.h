#pragma once

#include <QString>
#include <QtGlobal>

class CByteArray;
class CSingleColorBitmapLib;
class QColor;
class QPainter;
class QRect;

// The picture library's operations that read BMP files, draw and write image
// resources; the library itself (items, ids, counts, project-file record) is
// kept by the project model.

// Results of LoadBitmapLibFile below zero.
enum : int {
    kPictureCannotOpen = -1,
    kPictureNotBmp = -2,
    kPictureNotSingleColor = -3,
    kPictureUnreadable = -4,  // a BMP whose headers describe no rows the file holds
};

// Adds the picture of a 1-bit BMP file: the id of the picture, new or reused
// when an identical one is listed, or one of the negative results above (the
// library is then unchanged). Shows no message: the caller reports.
int LoadBitmapLibFile(CSingleColorBitmapLib& a_Lib, const QString& a_FileName);

// Paints the ink dots of picture a_Id with a_Colour from a_Rect's top left,
// cut to a_Rect; nothing for an id the library does not hold.
void DrawBitmapLibItem(const CSingleColorBitmapLib& a_Lib, quint32 a_Id, QPainter& a_Painter,
                       const QRect& a_Rect, const QColor& a_Colour);

// The image offset of the picture's BitmapRecord, written once per image; 0
// for an id the library does not hold.
quint32 CompileBitmapLibItem(const CSingleColorBitmapLib& a_Lib, CByteArray& a_Dest, quint32 a_Id);
