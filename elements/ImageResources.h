#pragma once

#include "CGraphElement.h"
#include "ImageLayout.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QtGlobal>

class CByteArray;

// The resource records that element records point to, appended wherever the
// image ends (no alignment), each written once per image through the compile
// caches. Every function gives the record's absolute offset, or 0 when there
// is none.
//
//   BitmapRecord  u8 1, u16 width, u16 height, the rows
//   GlyphRecord   u8 7, u8 width, u8 height, the rows
//   TextRecord    u8 6, u32 offset of the OffsetList of its glyphs
//   OffsetList    u8 count n, n x u32 offsets
//
// Rows are in the monochrome pixel format (MonoBits.h). All values are
// little-endian. The kinds and limits: ImageLayout.h.

// Whether the dot fonts draw a text, and the font kinds: CGraphElement.h.

// Appends a record at the image's end and gives its offset.
quint32 AppendBitmapRecord(CByteArray& a_Image, quint16 a_Width, quint16 a_Height, const QByteArray& a_Rows);
quint32 AppendGlyphRecord(CByteArray& a_Image, quint8 a_Width, quint8 a_Height, const QByteArray& a_Rows);

// Appends an OffsetList of a_Count slots, all 0, and gives its offset; slot i
// lies at OffsetListSlot(offset, i).
quint32 AppendOffsetList(CByteArray& a_Image, quint8 a_Count);
// Writes a u32 offset into a slot reserved before.
void PatchOffset(CByteArray& a_Image, quint32 a_Slot, quint32 a_Offset);

// The BitmapRecord (or, AsChar, the GlyphRecord) of a 1-bit BMP file. A file
// that does not read has shown its message and gives 0; a picture too large
// for a glyph's single-byte sides is refused with a message.
quint32 CompileBitmapFile(CByteArray& a_Image, const QString& a_Path);
quint32 CompileBitmapFileAsChar(CByteArray& a_Image, const QString& a_Path);

// The GlyphRecord of one character from a dot font (IsBuiltinFontSize) or
// from the face; 0, and nothing remembered, when it cannot be rendered.
quint32 CompileFontChar(CByteArray& a_Image, QChar a_Char, const QString& a_FaceName, int a_PixelSize,
                        int a_FontKind);
// The TextRecord of a text, followed by its glyph list and the glyphs not yet
// in the image; 0 for an empty text. A face that is not installed is
// reported once per image build (its glyph slots stay 0).
quint32 CompileFontText(CByteArray& a_Image, const QString& a_Text, const QString& a_FaceName,
                        int a_PixelSize, int a_FontKind);
// The glyph OffsetList of a text, one slot per character (0 for a character
// that cannot be rendered); 0 for an empty text.
quint32 CompileFontTextTable(CByteArray& a_Image, const QString& a_Text, const QString& a_FaceName,
                             int a_PixelSize, int a_FontKind);
