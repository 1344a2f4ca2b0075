#include "SingleColorBmp.h"

#include "BitmapBytes.h"
#include "MessageSink.h"
#include "MonoBits.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kInfoHeaderSize = 40;
constexpr qint64 kMaxSide = 0xFFFF;

struct BmpHeaders
{
    quint32 pixelOffset;
    quint32 infoSize;
    qint32 width;
    qint32 height;
    quint16 bitCount;
};

template <class T>
T ReadLE(const char* a_Bytes)
{
    return qFromLittleEndian<T>(a_Bytes);
}

BmpHeaders ParseHeaders(const QByteArray& a_Bytes)
{
    const char* p = a_Bytes.constData();
    return BmpHeaders{
        ReadLE<quint32>(p + 10),
        ReadLE<quint32>(p + 14),
        ReadLE<qint32>(p + 18),
        ReadLE<qint32>(p + 22),
        ReadLE<quint16>(p + 28),
    };
}

qint64 FileRowStride(qint32 a_Width)
{
    return (qint64(a_Width) + 31) / 32 * 4;
}

bool DescribesRowsInFile(const BmpHeaders& a_Headers, qint64 a_FileSize)
{
    const qint64 rows = qAbs(qint64(a_Headers.height));
    // Planes, compression and the colour table are not looked at: the rows are
    // taken as stored. A header too short for the fields read is refused.
    if (a_Headers.infoSize < kInfoHeaderSize)
        return false;
    if (a_Headers.width < 1 || a_Headers.width > kMaxSide || rows < 1 || rows > kMaxSide)
        return false;
    const qint64 rowsStart = a_Headers.pixelOffset;
    return rowsStart >= kFileHeaderSize + a_Headers.infoSize
           && rowsStart + FileRowStride(a_Headers.width) * rows <= a_FileSize;
}

// Copies the rows top-down into the pixel format: the first BytesPerRow(width)
// bytes of each file row, bit order reversed (a BMP keeps the leftmost dot in
// bit 7) and inverted (colour index 0 is ink).
QByteArray ConvertRows(const QByteArray& a_FileRows, const BmpHeaders& a_Headers)
{
    const bool bottomUp = a_Headers.height > 0;
    const int rows = qAbs(a_Headers.height);
    const qint64 stride = FileRowStride(a_Headers.width);
    const int rowBytes = BytesPerRow(a_Headers.width);
    QByteArray out;
    out.reserve(qsizetype(rows) * rowBytes);
    for (int i = 0; i < rows; ++i) {
        const int fileRow = bottomUp ? rows - 1 - i : i;
        out.append(a_FileRows.constData() + fileRow * stride, rowBytes);
    }
    auto* bytes = reinterpret_cast<BYTE*>(out.data());
    ReverseByteBits(bytes, out.size());
    InvertBytes(bytes, out.size());
    return out;
}

} // namespace

BmpReadResult ReadSingleColorBmp(const QString& a_Path, SingleColorBitmap& a_Bitmap)
{
    // Only a regular file is a picture: opening a FIFO would wait for a
    // writer for ever, a device would read without end.
    if (!QFileInfo(a_Path).isFile())
        return BmpReadResult::CannotOpen;
    QFile file(a_Path);
    if (!file.open(QIODevice::ReadOnly))
        return BmpReadResult::CannotOpen;
    const QByteArray headerBytes = file.read(kFileHeaderSize + kInfoHeaderSize);
    if (headerBytes.size() < 2 || headerBytes[0] != 'B' || headerBytes[1] != 'M')
        return BmpReadResult::NotBmp;
    if (headerBytes.size() < kFileHeaderSize + kInfoHeaderSize)
        return BmpReadResult::Unreadable;
    const BmpHeaders headers = ParseHeaders(headerBytes);
    if (headers.bitCount != 1)
        return BmpReadResult::NotSingleColor;
    if (!DescribesRowsInFile(headers, file.size()))
        return BmpReadResult::Unreadable;

    const qint64 rowBytes = FileRowStride(headers.width) * qAbs(headers.height);
    if (!file.seek(headers.pixelOffset))
        return BmpReadResult::Unreadable;
    const QByteArray fileRows = file.read(rowBytes);
    if (fileRows.size() != rowBytes)
        return BmpReadResult::Unreadable;

    a_Bitmap.width = quint16(headers.width);
    a_Bitmap.height = quint16(qAbs(headers.height));
    a_Bitmap.rows = ConvertRows(fileRows, headers);
    return BmpReadResult::Ok;
}

bool LoadSingleColorBitmap(const QString& a_Path, SingleColorBitmap& a_Bitmap)
{
    SingleColorBitmap read;
    const BmpReadResult result = ReadSingleColorBmp(a_Path, read);
    const char* format = nullptr;
    switch (result) {
    case BmpReadResult::Ok:
        a_Bitmap = std::move(read);
        return true;
    case BmpReadResult::CannotOpen:
        format = "[CGraphElement::LoadSingleColorBitmap]Can not open file: %1";
        break;
    case BmpReadResult::NotBmp:
    case BmpReadResult::Unreadable:
        format = "[CGraphElement::LoadSingleColorBitmap]Not bmp file: %1";
        break;
    case BmpReadResult::NotSingleColor:
        format = "[CGraphElement::LoadSingleColorBitmap]Not single color bmp file: %1";
        break;
    }
    ShowMessage(QString::fromLatin1(format).arg(a_Path));
    return false;
}
