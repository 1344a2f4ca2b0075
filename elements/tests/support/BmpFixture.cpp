/*
 * Builds BMP files in memory from a BmpSpec and writes them to a temporary folder. MakeBmp emits
 * the fields in file order and copies overridden values unchecked, so a header may contradict the
 * data behind it.
 */
#include "BmpFixture.h"

#include <QFile>
#include <QtEndian>

namespace {

template <class T>
void Put(QByteArray& a_Out, T a_Value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(a_Value, bytes);
    a_Out.append(bytes, sizeof(T));
}

} // namespace

QByteArray MakeBmp(const BmpSpec& a_Spec)
{
    const QByteArray palette = QByteArray::fromHex("00000000FFFFFF00");
    // By default the pixels follow the 14-byte file header, the info header and the 8-byte
    // palette: 14 + 40 + 8 = 62.
    const quint32 offset = a_Spec.pixelOffset != 0xFFFFFFFF ? a_Spec.pixelOffset
                                                            : 14 + a_Spec.infoSize + quint32(palette.size());
    const quint32 imageSize = a_Spec.imageSize != 0xFFFFFFFF ? a_Spec.imageSize : quint32(a_Spec.storedRows.size());
    QByteArray out = a_Spec.signature.left(2);
    Put<quint32>(out, offset + quint32(a_Spec.storedRows.size()));
    Put<quint32>(out, 0);
    Put<quint32>(out, offset);
    Put<quint32>(out, a_Spec.infoSize);
    Put<qint32>(out, a_Spec.width);
    Put<qint32>(out, a_Spec.height);
    Put<quint16>(out, a_Spec.planes);
    Put<quint16>(out, a_Spec.bitCount);
    Put<quint32>(out, a_Spec.compression);
    Put<quint32>(out, imageSize);
    Put<qint32>(out, 2835);
    Put<qint32>(out, 2835);
    Put<quint32>(out, 2);
    Put<quint32>(out, 0);
    // The 40 bytes of info fields are written whatever infoSize says; only a larger value adds
    // zero padding.
    out.append(QByteArray(qMax<qsizetype>(0, qsizetype(a_Spec.infoSize) - 40), '\0'));
    out.append(palette);
    if (out.size() < qsizetype(offset))
        out.append(QByteArray(offset - out.size(), '\0'));
    out.append(a_Spec.storedRows);
    return out;
}

QString BmpFolder::Write(const QString& a_Name, const QByteArray& a_Bytes)
{
    QFile file(Path(a_Name));
    // A failed open or a short write gives a null string instead of a path.
    if (!file.open(QIODevice::WriteOnly) || file.write(a_Bytes) != a_Bytes.size())
        return QString();
    return file.fileName();
}
