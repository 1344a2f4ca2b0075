/*
 * Builds package files in memory for tests, along with the input files that go into them. Both
 * builders start from a zeroed header and table, append each part with Append, and then write the
 * offset, length and byte sum it returns into fixed header or table positions. Because those
 * positions exist before the first part is added, the Put helpers overwrite bytes and never grow
 * the array. Parts follow one another in the order of the Append calls, so reordering the calls
 * moves the parts.
 */
#include "PackageBuilder.h"

#include <QFile>

namespace {

constexpr int kHeaderSize = 108;
constexpr int kTableSize = 40;
constexpr int kFileHeader = 16;

// Low byte first: 0x4321 is stored as 0x21, then 0x43. Both bytes must already lie inside a_Bytes.
void PutU16(QByteArray& a_Bytes, int a_At, quint16 a_Value)
{
    a_Bytes[a_At] = char(a_Value & 0xFF);
    a_Bytes[a_At + 1] = char(a_Value >> 8);
}

void PutU32(QByteArray& a_Bytes, int a_At, quint32 a_Value)
{
    PutU16(a_Bytes, a_At, quint16(a_Value & 0xFFFF));
    PutU16(a_Bytes, a_At + 2, quint16(a_Value >> 16));
}

// Reads back what PutU16 wrote at offset 8, so a_File needs at least 10 bytes. The quint8 casts
// stop a byte such as 0xEE from being sign-extended and spoiling the upper bits.
quint16 TagOf(const QByteArray& a_File)
{
    return quint16(quint8(a_File[8]) | (quint8(a_File[9]) << 8));
}

struct Appended {
    quint32 m_Offset = 0;
    quint32 m_Length = 0;
    quint32 m_Sum = 0;
};

// Copies a_Source from a_Skip on to the end of a_Package, padded with zeros
// to a multiple of 4; the sum covers the copied bytes only.
Appended Append(QByteArray& a_Package, const QByteArray& a_Source, int a_Skip)
{
    Appended part;
    part.m_Offset = quint32(a_Package.size());
    // A source no longer than a_Skip yields an empty part: the current end as offset, and length
    // and sum 0.
    const QByteArray copied = a_Source.mid(a_Skip);
    for (char c : copied)
        part.m_Sum += quint8(c);
    a_Package.append(copied);
    // 5 copied bytes get 3 of padding, 8 get none thanks to the outer modulo. The stored length
    // includes the padding, so 5 bytes are recorded as 8.
    const int padding = (4 - copied.size() % 4) % 4;
    a_Package.append(QByteArray(padding, '\0'));
    part.m_Length = quint32(copied.size() + padding);
    return part;
}

} // namespace

QByteArray BuildPackage(const FixtureSources& a_Sources)
{
    // 148 bytes, a multiple of 4, so the image starts aligned and the padding in Append keeps
    // every later part aligned too.
    QByteArray package(kHeaderSize + kTableSize, '\0');
    package.replace(0, 9, "ostrel-zk");
    PutU32(package, 16, 2);
    PutU32(package, 100, 2);
    PutU32(package, 104, kHeaderSize);

    const Appended image = Append(package, a_Sources.m_Image, 0);
    PutU32(package, 20, image.m_Offset);
    PutU32(package, 24, image.m_Length);
    PutU32(package, 32, image.m_Sum);

    const std::optional<QByteArray>* drivers[2] = {&a_Sources.m_Driver0, &a_Sources.m_Driver1};
    for (int i = 0; i < 2; ++i) {
        // A missing driver leaves its 20-byte entry zero, but the other keeps its own slot: driver
        // 1 alone is still described at 128, not at 108.
        if (!drivers[i]->has_value())
            continue;
        const Appended driver = Append(package, **drivers[i], kFileHeader);
        const int entry = kHeaderSize + 20 * i;
        PutU32(package, entry, driver.m_Offset);
        PutU32(package, entry + 4, driver.m_Length);
        // The four bytes at entry + 8 stay zero; firmware records hold their tag at that place.
        PutU32(package, entry + 12, driver.m_Sum);
    }

    const Appended firmware1 = Append(package, a_Sources.m_Firmware1, kFileHeader);
    PutU32(package, 60, firmware1.m_Offset);
    PutU32(package, 64, firmware1.m_Length);
    PutU16(package, 68, TagOf(a_Sources.m_Firmware1));
    PutU32(package, 72, firmware1.m_Sum);

    // No firmware for device model 2 leaves its fields, the tag included, 0.
    if (a_Sources.m_Firmware2) {
        const Appended firmware2 = Append(package, *a_Sources.m_Firmware2, kFileHeader);
        PutU32(package, 80, firmware2.m_Offset);
        PutU32(package, 84, firmware2.m_Length);
        PutU16(package, 88, TagOf(*a_Sources.m_Firmware2));
        PutU32(package, 92, firmware2.m_Sum);
    }
    return package;
}

QByteArray BuildVersion1Package(const QByteArray& a_Image, const QByteArray& a_DriverBody, quint16 a_FirmwareVersion,
                                const QByteArray& a_FirmwareBody)
{
    constexpr int kHeaderV1 = 88;
    // The single table entry ends at 108, which is where the image begins. The driver and firmware
    // come in as bare bodies, so nothing is skipped and the version is passed separately.
    QByteArray package(kHeaderV1 + 20, '\0');
    PutU32(package, 16, 1);
    PutU32(package, 80, 1);
    PutU32(package, 84, kHeaderV1);
    const Appended image = Append(package, a_Image, 0);
    PutU32(package, 20, image.m_Offset);
    PutU32(package, 24, image.m_Length);
    PutU32(package, 32, image.m_Sum);
    if (!a_DriverBody.isEmpty()) {
        const Appended driver = Append(package, a_DriverBody, 0);
        PutU32(package, kHeaderV1, driver.m_Offset);
        PutU32(package, kHeaderV1 + 4, driver.m_Length);
        PutU32(package, kHeaderV1 + 12, driver.m_Sum);
    }
    const Appended firmware = Append(package, a_FirmwareBody, 0);
    PutU32(package, 60, firmware.m_Offset);
    PutU32(package, 64, firmware.m_Length);
    PutU16(package, 68, a_FirmwareVersion);
    PutU32(package, 72, firmware.m_Sum);
    return package;
}

QByteArray FirmwareFile(quint16 a_Version, const QByteArray& a_Body)
{
    QByteArray file(kFileHeader, char(0xEE));
    PutU16(file, 8, a_Version);
    return file + a_Body;
}

QByteArray DriverFile(const QByteArray& a_Body)
{
    QByteArray file(kFileHeader, char(0xDD));
    PutU16(file, 8, 0x4321);
    return file + a_Body;
}

QByteArray Pattern(int a_Count, quint8 a_First)
{
    // With a_First 250 and a_Count 8 the bytes are 250 to 255, then 0 and 1.
    QByteArray bytes(a_Count, '\0');
    for (int i = 0; i < a_Count; ++i)
        bytes[i] = char(quint8(a_First + i));
    return bytes;
}

bool WriteFile(const QString& a_Path, const QByteArray& a_Bytes)
{
    QFile file(a_Path);
    // An existing file is truncated. The result is true only when the open succeeded and the write
    // took every byte.
    return file.open(QIODevice::WriteOnly) && file.write(a_Bytes) == a_Bytes.size();
}
