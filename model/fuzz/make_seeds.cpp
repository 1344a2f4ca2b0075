// Writes the font-name fuzz target's seeds: "name" tables with full names in
// both encodings the reader takes, other name ids and an empty table. The XML
// target is seeded with the library files the suite installs (lib/plc,
// lib/hardware).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <vector>

namespace {

struct Record {
    quint16 platform;
    quint16 encoding;
    quint16 nameId;
    QByteArray text;
};

void PutU16(QByteArray& a_Bytes, quint16 a_Value)
{
    a_Bytes.append(char(a_Value >> 8));
    a_Bytes.append(char(a_Value & 0xFF));
}

QByteArray Utf16BE(const QString& a_Text)
{
    QByteArray bytes;
    for (const QChar c : a_Text)
        PutU16(bytes, c.unicode());
    return bytes;
}

// Header, records, then the strings one after another.
QByteArray NameTable(const std::vector<Record>& a_Records)
{
    QByteArray table;
    PutU16(table, 0);
    PutU16(table, quint16(a_Records.size()));
    PutU16(table, quint16(6 + 12 * a_Records.size()));
    QByteArray storage;
    for (const Record& r : a_Records) {
        for (const quint16 value : {r.platform, r.encoding, quint16(0x0804), r.nameId, quint16(r.text.size()),
                                    quint16(storage.size())})
            PutU16(table, value);
        storage.append(r.text);
    }
    return table + storage;
}

} // namespace

int main(int argc, char** argv)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    const std::vector<std::vector<Record>> tables = {
        {},
        {{3, 1, 4, Utf16BE(QStringLiteral("宋体"))}},
        {{1, 0, 4, "Microsoft Sans Serif"}, {3, 1, 1, Utf16BE(QStringLiteral("AR PL UMing CN"))},
         {3, 1, 4, Utf16BE(QStringLiteral("新宋体"))}, {3, 1, 4, Utf16BE(QStringLiteral("Latin"))}},
    };
    bool written = true;
    for (size_t i = 0; i < tables.size(); ++i) {
        QFile file(folder + QStringLiteral("/name%1.bin").arg(i));
        written = file.open(QIODevice::WriteOnly) && file.write(NameTable(tables[i])) >= 0 && written;
    }
    return written ? 0 : 1;
}
