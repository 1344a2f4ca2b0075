/*
 * Appends bitmap, glyph and text records to the image and returns their offsets, reusing a record
 * whose key is already cached. A text passes through three levels: CompileFontText writes the text
 * record, CompileFontTextTable its glyph list and CompileFontChar the glyphs, with the returned
 * offsets patched into slots reserved earlier. Texts in the same font and size therefore share the
 * glyphs of common characters. The cached values are offsets into one image, so they must not
 * carry over to the next.
 */
#include "ImageResources.h"

#include "ByteBuffer.h"
#include "CFontFace.h"
#include "CGlyphBitmap.h"
#include "CompileCaches.h"
#include "MessageSink.h"
#include "SingleColorBmp.h"

namespace {

quint32 ImageEnd(const CByteArray& a_Image)
{
    return quint32(a_Image.GetSize());
}

QString TextKeyKind(bool a_Builtin)
{
    return a_Builtin ? QStringLiteral("VISIBLE_ASCII_TEXT") : QStringLiteral("FONT_TEXT");
}

CompileKey TextKey(const QString& a_Text, const QString& a_FaceName, int a_PixelSize, int a_FontKind)
{
    // A dot font ignores the face, so its key leaves the face out and the same text under two face
    // names shares one record.
    if (CGraphElement::IsBuiltinFontSize(a_PixelSize, a_FontKind))
        return MakeCompileKey(TextKeyKind(true), a_Text, a_PixelSize);
    return MakeCompileKey(TextKeyKind(false), a_Text, a_FaceName, a_PixelSize);
}

QString LimitedText(const QString& a_Text)
{
    return a_Text.left(kMaxTextLength);
}

// A text in a face that is not installed compiles with no glyphs; the user is
// told once per image and face, not left with blank texts on the panel.
void ReportMissingFace(const QString& a_FaceName, int a_PixelSize, int a_FontKind)
{
    if (CGraphElement::IsBuiltinFontSize(a_PixelSize, a_FontKind) || CFontFace::ForFaceName(a_FaceName))
        return;
    const CompileKey key = MakeCompileKey(QStringLiteral("MISSING_FACE"), a_FaceName);
    if (CompiledRecordMap().Find(key))
        return;
    // The 0 is a mark, not an offset: the key's presence silences further reports for this face,
    // whatever the size.
    CompiledRecordMap().Store(key, 0);
    ShowMessage(QStringLiteral("[CGraphElement::CompileFontText]Font not installed: %1").arg(a_FaceName));
}

bool RenderChar(CGlyphBitmap& a_Glyph, QChar a_Char, const QString& a_FaceName, int a_PixelSize, bool a_Builtin)
{
    if (a_Builtin)
        return a_Glyph.CreateFromDotFont(a_Char, a_PixelSize);
    return a_Glyph.CreateFromFont(a_FaceName, a_PixelSize, a_Char);
}

} // namespace

quint32 AppendBitmapRecord(CByteArray& a_Image, quint16 a_Width, quint16 a_Height, const QByteArray& a_Rows)
{
    const quint32 offset = ImageEnd(a_Image);
    AppendU8(a_Image, kBitmapRecordKind);
    AppendU16LE(a_Image, a_Width);
    AppendU16LE(a_Image, a_Height);
    AppendBytes(a_Image, a_Rows);
    return offset;
}

quint32 AppendGlyphRecord(CByteArray& a_Image, quint8 a_Width, quint8 a_Height, const QByteArray& a_Rows)
{
    const quint32 offset = ImageEnd(a_Image);
    AppendU8(a_Image, kGlyphRecordKind);
    AppendU8(a_Image, a_Width);
    AppendU8(a_Image, a_Height);
    AppendBytes(a_Image, a_Rows);
    return offset;
}

quint32 AppendOffsetList(CByteArray& a_Image, quint8 a_Count)
{
    const quint32 offset = ImageEnd(a_Image);
    AppendU8(a_Image, a_Count);
    AppendZeros(a_Image, 4 * qsizetype(a_Count));
    return offset;
}

void PatchOffset(CByteArray& a_Image, quint32 a_Slot, quint32 a_Offset)
{
    PatchU32LE(a_Image, a_Slot, a_Offset);
}

quint32 CompileBitmapFile(CByteArray& a_Image, const QString& a_Path)
{
    const CompileKey key = MakeCompileKey(QStringLiteral("BITMAP_FILE"), CompileKeyPath(a_Path));
    if (const auto found = CompiledRecordMap().Find(key))
        return *found;
    SingleColorBitmap bitmap;
    // A failure is not stored, so the next use of the same path tries the file again.
    if (!LoadSingleColorBitmap(a_Path, bitmap))
        return 0;
    const quint32 offset = AppendBitmapRecord(a_Image, bitmap.width, bitmap.height, bitmap.rows);
    CompiledRecordMap().Store(key, offset);
    return offset;
}

quint32 CompileBitmapFileAsChar(CByteArray& a_Image, const QString& a_Path)
{
    // The key has its own kind because one file can be in the image both as a bitmap record and as
    // a glyph record, with different headers.
    const CompileKey key = MakeCompileKey(QStringLiteral("BITMAP_FILE_AS_CHAR"), CompileKeyPath(a_Path));
    if (const auto found = CompiledRecordMap().Find(key))
        return *found;
    SingleColorBitmap bitmap;
    if (!LoadSingleColorBitmap(a_Path, bitmap))
        return 0;
    if (bitmap.width > kMaxGlyphSide || bitmap.height > kMaxGlyphSide) {
        ShowMessage(QStringLiteral("[CGraphElement::CompileBitmapFileAsChar]Bitmap larger than 255 x 255 dots: %1")
                        .arg(a_Path));
        return 0;
    }
    // The casts keep the values because of the check above; a width of 300 would otherwise be
    // written as 44.
    const quint32 offset = AppendGlyphRecord(a_Image, quint8(bitmap.width), quint8(bitmap.height), bitmap.rows);
    CompiledRecordMap().Store(key, offset);
    return offset;
}

quint32 CompileFontChar(CByteArray& a_Image, QChar a_Char, const QString& a_FaceName, int a_PixelSize,
                        int a_FontKind)
{
    const bool builtin = CGraphElement::IsBuiltinFontSize(a_PixelSize, a_FontKind);
    const CompileKey key = builtin
                               ? MakeCompileKey(QStringLiteral("VISIBLE_ASCII_CHAR"), a_Char, a_PixelSize)
                               : MakeCompileKey(QStringLiteral("FONT_CHAR"), a_Char, a_FaceName, a_PixelSize);
    if (const auto found = CompiledRecordMap().Find(key))
        return *found;
    CGlyphBitmap glyph;
    if (!RenderChar(glyph, a_Char, a_FaceName, a_PixelSize, builtin))
        return 0;
    if (glyph.GetWidth() > kMaxGlyphSide || glyph.GetHeight() > kMaxGlyphSide)
        return 0;
    const quint32 offset =
        AppendGlyphRecord(a_Image, quint8(glyph.GetWidth()), quint8(glyph.GetHeight()), glyph.GetRows());
    CompiledRecordMap().Store(key, offset);
    return offset;
}

quint32 CompileFontText(CByteArray& a_Image, const QString& a_Text, const QString& a_FaceName, int a_PixelSize,
                        int a_FontKind)
{
    // Cut before the key is made, so texts that differ only past kMaxTextLength share one record.
    const QString text = LimitedText(a_Text);
    if (text.isEmpty())
        return 0;
    const CompileKey key = TextKey(text, a_FaceName, a_PixelSize, a_FontKind);
    if (const auto found = CompiledRecordMap().Find(key))
        return *found;
    ReportMissingFace(a_FaceName, a_PixelSize, a_FontKind);
    const quint32 offset = ImageEnd(a_Image);
    AppendU8(a_Image, kTextRecordKind);
    AppendU32LE(a_Image, 0);
    // The slot follows the kind byte. With the record at 100 the slot is at 101 and a new list
    // starts at 105; a list already cached is just pointed to.
    PatchOffset(a_Image, offset + 1, CompileFontTextTable(a_Image, text, a_FaceName, a_PixelSize, a_FontKind));
    CompiledRecordMap().Store(key, offset);
    return offset;
}

quint32 CompileFontTextTable(CByteArray& a_Image, const QString& a_Text, const QString& a_FaceName,
                             int a_PixelSize, int a_FontKind)
{
    const QString text = LimitedText(a_Text);
    if (text.isEmpty())
        return 0;
    // This equals the text record's key; the two entries stay apart because lists go into the
    // table map and text records into the record map.
    const CompileKey key = TextKey(text, a_FaceName, a_PixelSize, a_FontKind);
    if (const auto found = CompiledTableMap().Find(key))
        return *found;
    // All slots are reserved before a glyph is compiled, because new glyphs go to the image's end
    // and would otherwise land between the offsets. The count is a single byte, so kMaxTextLength
    // may not exceed 255.
    const quint32 list = AppendOffsetList(a_Image, quint8(text.size()));
    for (int i = 0; i < text.size(); ++i)
        PatchOffset(a_Image, OffsetListSlot(list, i),
                    CompileFontChar(a_Image, text[i], a_FaceName, a_PixelSize, a_FontKind));
    CompiledTableMap().Store(key, list);
    return list;
}
