/*
 * Picks the full font names out of the raw bytes of a "name" table. FullNamesFromNameTable walks
 * the fixed-size records after the header and hands the string bytes of each matching record to
 * DecodeName. ReadU16BE and ReadRecord do no range checks, so the caller has to make sure that the
 * bytes exist.
 */
#include "FontNameTable.h"

namespace {

constexpr qsizetype kHeaderSize = 6;
constexpr qsizetype kRecordSize = 12;
constexpr quint16 kFullNameId = 4;
// The name is copied into a 255-byte zeroed buffer; one byte stays for the terminator.
constexpr qsizetype kMaxNameBytes = 254;

quint16 ReadU16BE(const QByteArray& a_Bytes, qsizetype a_Offset)
{
    return static_cast<quint16>((static_cast<quint8>(a_Bytes[a_Offset]) << 8)
                                | static_cast<quint8>(a_Bytes[a_Offset + 1]));
}

struct NameRecord
{
    quint16 m_PlatformId;
    quint16 m_EncodingId;
    quint16 m_NameId;
    quint16 m_Length;
    quint16 m_Offset;
};

NameRecord ReadRecord(const QByteArray& a_Table, qsizetype a_At)
{
    // Fields: platform, encoding, language, name, length, offset.
    return NameRecord{ReadU16BE(a_Table, a_At), ReadU16BE(a_Table, a_At + 2),
                      ReadU16BE(a_Table, a_At + 6), ReadU16BE(a_Table, a_At + 8),
                      ReadU16BE(a_Table, a_At + 10)};
}

QString DecodeName(const NameRecord& a_Record, const QByteArray& a_Bytes)
{
    if (a_Record.m_PlatformId == 3 && a_Record.m_EncodingId == 1) {
        QString name;
        // Takes whole 2-byte units; an odd last byte is left out.
        for (qsizetype i = 0; i + 1 < a_Bytes.size(); i += 2)
            name.append(QChar(ReadU16BE(a_Bytes, i)));
        return name;
    }
    const qsizetype end = a_Bytes.indexOf('\0');
    return QString::fromLatin1(a_Bytes.constData(), end < 0 ? a_Bytes.size() : end);
}

} // namespace

QStringList FullNamesFromNameTable(const QByteArray& a_Table)
{
    QStringList names;
    if (a_Table.size() < kHeaderSize)
        return names;
    const qsizetype count = ReadU16BE(a_Table, 2);
    const qsizetype storage = ReadU16BE(a_Table, 4);

    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = kHeaderSize + i * kRecordSize;
        // Records lie at 6, 18, 30 and so on, so once one does not fit, no later one can. A bad
        // string range below concerns a single record and only skips that one.
        if (at + kRecordSize > a_Table.size())
            break;
        const NameRecord record = ReadRecord(a_Table, at);
        if (record.m_NameId != kFullNameId)
            continue;
        // String offsets count from the storage area, not from the table's start. Both parts are
        // 16-bit values, so the sum cannot overflow.
        const qsizetype start = storage + record.m_Offset;
        if (start + record.m_Length > a_Table.size())
            continue;
        // The limit is even, so cutting a UTF-16 name leaves 127 whole units.
        const QByteArray bytes = a_Table.mid(start, qMin<qsizetype>(record.m_Length, kMaxNameBytes));
        if (bytes.isEmpty() || bytes[0] == '\0')
            continue;
        names.append(DecodeName(record, bytes));
    }
    return names;
}
