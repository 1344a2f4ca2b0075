#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Reads 1-bit BMP files (pictures the user adds, the lamp and function key
// pictures) into the monochrome pixel format: rows top-down, dots whose
// colour-table index is 0 become ink. The colour table itself is not read.

enum class BmpReadResult {
    Ok,
    CannotOpen,       // not a regular file, or it does not open for reading
    NotBmp,           // no "BM" signature
    NotSingleColor,   // not 1 bit per dot
    Unreadable,       // headers that do not describe rows this file holds
};

struct SingleColorBitmap
{
    quint16 width = 0;
    quint16 height = 0;
    QByteArray rows;  // height x BytesPerRow(width) bytes
};

// Every header field is checked against the file before a row is read: the
// information header must be at least the 40-byte form, one plane,
// uncompressed, width 1..65535, height -65535..65535 but not 0 (negative:
// rows stored top-down), and the rows, whose stride follows from the width,
// must lie inside the file after the headers. Shows no message.
BmpReadResult ReadSingleColorBmp(const QString& a_Path, SingleColorBitmap& a_Bitmap);

// ReadSingleColorBmp that reports a refused file by a message naming it:
// "Can not open file", "Not bmp file" (also for unreadable headers) or "Not
// single color bmp file". The bitmap is filled only on success.
bool LoadSingleColorBitmap(const QString& a_Path, SingleColorBitmap& a_Bitmap);
