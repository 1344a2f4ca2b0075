#include "CDownloadPackageWriter.h"

#include "ByteBuffer.h"
#include "MessageSink.h"
#include "PathUtils.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace {

constexpr char kMagic[] = "ostrel-zk";
constexpr DWORD kPackageVersion = 2;

// Header fields.
constexpr int kVersionAt = 16;
constexpr int kImageAt = 20;         // offset, length, tag, sum
constexpr int kFirmware1At = 60;     // offset, length, tag (u16), reserved, sum
constexpr int kFirmware2At = 80;
constexpr int kEntryCountAt = 100;
constexpr int kEntryTableAt = 104;

CByteArray EmptyHeader()
{
    CByteArray header;
    AppendBytes(header, QByteArrayView(kMagic, sizeof kMagic - 1));
    header.SetSize(CDownloadPackageWriter::kHeaderSize);
    PatchU32LE(header, kVersionAt, kPackageVersion);
    PatchU32LE(header, kEntryCountAt, CDownloadPackageWriter::kEntryCount);
    PatchU32LE(header, kEntryTableAt, CDownloadPackageWriter::kHeaderSize);
    return header;
}

bool WriteAll(QIODevice& a_Device, const CByteArray& a_Bytes)
{
    return a_Device.write(a_Bytes.Bytes()) == a_Bytes.GetSize();
}

bool WriteAll(QIODevice& a_Device, const QByteArray& a_Bytes)
{
    return a_Device.write(a_Bytes) == a_Bytes.size();
}

} // namespace

BOOL CDownloadPackageWriter::WriteDownloadPackage(const QString& a_PackagePath, const PackageSources& a_Sources)
{
    QSaveFile package(a_PackagePath);
    if (!package.open(QIODevice::WriteOnly)) {
        ShowMessage(QStringLiteral("Create Compile File Failed!"));
        return 0;
    }
    CByteArray header = EmptyHeader();
    CByteArray entries;
    entries.SetSize(kEntryCount * kEntrySize);
    const bool written = WriteAll(package, header) && WriteAll(package, entries)
        && WriteParts(package, a_Sources, header, entries) && package.seek(0) && WriteAll(package, header)
        && WriteAll(package, entries) && package.commit();
    if (!written) {
        package.cancelWriting();
        QFile::remove(a_PackagePath);
        return 0;
    }
    return 1;
}

bool CDownloadPackageWriter::WriteParts(QIODevice& a_Package, const PackageSources& a_Sources,
                                        CByteArray& a_Header, CByteArray& a_Entries)
{
    DWORD length = 0;
    DWORD sum = 0;
    WORD tag = 0;
    if (!AppendFileToPackage(a_Sources.m_ImagePath, 0, a_Package, length, sum, tag))
        return false;
    PatchU32LE(a_Header, kImageAt, kFirstPartOffset);
    PatchU32LE(a_Header, kImageAt + 4, length);
    PatchU32LE(a_Header, kImageAt + 12, sum);

    for (int i = 0; i < kEntryCount; ++i) {
        if (a_Sources.m_DriverPaths[i].isEmpty())
            continue;
        const DWORD offset = DWORD(a_Package.pos());
        length = 0;
        sum = 0;
        if (!AppendFileToPackage(a_Sources.m_DriverPaths[i], kDriverHeaderSize, a_Package, length, sum, tag))
            return false;
        PatchU32LE(a_Entries, i * kEntrySize, offset);
        PatchU32LE(a_Entries, i * kEntrySize + 4, length);
        PatchU32LE(a_Entries, i * kEntrySize + 12, sum);
    }

    if (!AppendFirmware(a_Package, a_Sources.m_FirmwarePaths[0], a_Header, kFirmware1At))
        return false;
    return a_Sources.m_FirmwarePaths[1].isEmpty()
        || AppendFirmware(a_Package, a_Sources.m_FirmwarePaths[1], a_Header, kFirmware2At);
}

// A firmware with nothing after its own header is left out like a missing
// one (offset, length, tag and sum 0): the loader must never be offered an
// empty firmware part, nor a version for a firmware that is not there.
bool CDownloadPackageWriter::AppendFirmware(QIODevice& a_Package, const QString& a_Path, CByteArray& a_Header,
                                            int a_FieldOffset)
{
    const DWORD offset = DWORD(a_Package.pos());
    DWORD length = 0;
    DWORD sum = 0;
    WORD tag = 0;
    if (!AppendFileToPackage(a_Path, kDriverHeaderSize, a_Package, length, sum, tag))
        return false;
    if (length == 0)
        return true;
    PatchU32LE(a_Header, a_FieldOffset, offset);
    PatchU32LE(a_Header, a_FieldOffset + 4, length);
    PatchU16LE(a_Header, a_FieldOffset + 8, tag);
    PatchU32LE(a_Header, a_FieldOffset + 12, sum);
    return true;
}

BOOL CDownloadPackageWriter::AppendFileToPackage(const QString& a_Source, qint64 a_Skip, QIODevice& a_Package,
                                                 DWORD& a_Length, DWORD& a_Sum, WORD& a_Tag)
{
    QFile source;
    if (!OpenFileForRead(source, a_Source))
        return 0;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError || bytes.size() < a_Skip)
        return 0;
    a_Tag = bytes.size() >= 10 ? qFromLittleEndian<quint16>(bytes.constData() + 8) : 0;

    const QByteArray part = bytes.mid(a_Skip);
    const qsizetype padding = (4 - part.size() % 4) % 4;
    if (part.size() + padding > qsizetype(0xFFFFFFFFu))
        return 0;
    for (char byte : part)
        a_Sum += BYTE(byte);
    if (!WriteAll(a_Package, part) || !WriteAll(a_Package, QByteArray(padding, '\0')))
        return 0;
    a_Length = DWORD(part.size() + padding);
    return 1;
}
