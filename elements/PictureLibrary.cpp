#include "PictureLibrary.h"

#include "CSingleColorBitmapLib.h"
#include "CompileCaches.h"
#include "ImageResources.h"
#include "MonoBits.h"
#include "SingleColorBmp.h"

#include <algorithm>

namespace {

int LoadResultCode(BmpReadResult a_Result)
{
    switch (a_Result) {
    case BmpReadResult::Ok: return 0;
    case BmpReadResult::CannotOpen: return kPictureCannotOpen;
    case BmpReadResult::NotBmp: return kPictureNotBmp;
    case BmpReadResult::NotSingleColor: return kPictureNotSingleColor;
    case BmpReadResult::Unreadable: return kPictureUnreadable;
    }
    return kPictureUnreadable;
}

// The height a record of the item can claim: its own, or, for an item whose
// stored rows fall short of its size (a damaged project file or clipboard),
// only the rows it carries, the last one completed with zero bytes. Padding
// the missing rows instead would let a few damaged bytes that claim 65535 x
// 65535 dots put half a gigabyte of zeros into the image.
quint16 RecordHeight(const CSingleColorBitmapLibItem& a_Item, quint16 a_Width, quint16 a_Height)
{
    const qsizetype stride = BytesPerRow(a_Width);
    const qsizetype carried = stride > 0 ? (a_Item.m_Rows.GetSize() + stride - 1) / stride : 0;
    return quint16(std::min<qsizetype>(a_Height, carried));
}

// The rows of an item as the image holds them: exactly height rows of
// BytesPerRow(width) bytes, so that the record never claims more rows than it
// holds.
QByteArray RecordRows(const CSingleColorBitmapLibItem& a_Item, quint16 a_Width, quint16 a_Height)
{
    QByteArray rows = a_Item.m_Rows.Bytes().left(qsizetype(a_Height) * BytesPerRow(a_Width));
    rows.resize(qsizetype(a_Height) * BytesPerRow(a_Width), '\0');
    return rows;
}

} // namespace

int LoadBitmapLibFile(CSingleColorBitmapLib& a_Lib, const QString& a_FileName)
{
    SingleColorBitmap bitmap;
    const BmpReadResult result = ReadSingleColorBmp(a_FileName, bitmap);
    if (result != BmpReadResult::Ok)
        return LoadResultCode(result);
    auto* item = new CSingleColorBitmapLibItem;
    item->m_Width = bitmap.width;
    item->m_Height = bitmap.height;
    item->m_Rows = CByteArray(bitmap.rows);
    return int(a_Lib.AddItem(item));
}

void DrawBitmapLibItem(const CSingleColorBitmapLib& a_Lib, quint32 a_Id, QPainter& a_Painter,
                       const QRect& a_Rect, const QColor& a_Colour)
{
    const CSingleColorBitmapLibItem* item = a_Lib.FindItem(a_Id);
    if (!item)
        return;
    DrawMonoBits(int(item->m_Width), int(item->m_Height), item->m_Rows.Bytes(), a_Painter, a_Rect, a_Colour);
}

quint32 CompileBitmapLibItem(const CSingleColorBitmapLib& a_Lib, CByteArray& a_Dest, quint32 a_Id)
{
    const CSingleColorBitmapLibItem* item = a_Lib.FindItem(a_Id);
    if (!item)
        return 0;
    const CompileKey key = MakeCompileKey(QStringLiteral("BITMAP_LIB_ITEM"), a_Id);
    if (const auto found = CompiledRecordMap().Find(key))
        return *found;
    const auto width = quint16(item->m_Width);
    const quint16 height = RecordHeight(*item, width, quint16(item->m_Height));
    const quint32 offset = AppendBitmapRecord(a_Dest, width, height, RecordRows(*item, width, height));
    CompiledRecordMap().Store(key, offset);
    return offset;
}
