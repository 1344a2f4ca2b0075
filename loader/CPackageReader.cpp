#include "CPackageReader.h"

#include "DownloadFrame.h"

namespace {

// The 20-byte head (magic, which is not examined, and the version), then the
// rest of the header: 68 more bytes in version 1, 88 in version 2.
constexpr int kHeadSize = 20;
constexpr int kVersionOffset = 16;
constexpr int kHeaderSizeV1 = 88;
constexpr int kHeaderSizeV2 = 108;
constexpr int kEntrySize = 20;

PackagePart PartAt(const quint8* a_Header, int a_Offset)
{
    PackagePart part;
    part.m_Offset = ReadU32(a_Header + a_Offset);
    part.m_Length = ReadU32(a_Header + a_Offset + 4);
    part.m_Tag = ReadU16(a_Header + a_Offset + 8);
    part.m_ByteSum = ReadU32(a_Header + a_Offset + 12);
    return part;
}

} // namespace

CPackageReader::Status CPackageReader::Open(const QString& a_Path)
{
    m_File.close();
    m_File.setFileName(a_Path);
    if (a_Path.isEmpty() || !m_File.open(QIODevice::ReadOnly))
        return Status::CannotOpen;
    m_Size = quint64(m_File.size());
    quint8 head[kHeadSize];
    if (m_File.read(reinterpret_cast<char*>(head), kHeadSize) != kHeadSize)
        return Status::Damaged;
    m_Version = ReadU32(head + kVersionOffset);
    if (m_Version != 1 && m_Version != 2)
        return Status::BadVersion;
    return ReadHeader() ? Status::Ok : Status::Damaged;
}

bool CPackageReader::ReadHeader()
{
    const int size = m_Version == 1 ? kHeaderSizeV1 : kHeaderSizeV2;
    quint8 header[kHeaderSizeV2] = {};
    if (!ReadAt(0, reinterpret_cast<char*>(header), size))
        return false;
    m_Image = PartAt(header, 20);
    m_Firmware1 = PartAt(header, 60);
    m_Firmware2 = m_Version == 2 ? PartAt(header, 80) : PackagePart{};
    const int tableAt = m_Version == 1 ? 80 : 100;
    if (!Fits(m_Image) || !Fits(m_Firmware1) || !Fits(m_Firmware2))
        return false;
    return ReadEntries(ReadU32(header + tableAt), ReadU32(header + tableAt + 4));
}

bool CPackageReader::ReadEntries(quint32 a_Count, quint32 a_TableOffset)
{
    m_Entries.clear();
    if (a_Count == 0)
        return true;
    // 64-bit arithmetic: a count or offset from the file cannot wrap past the
    // size check, and a count the file cannot hold is refused before anything
    // is allocated for it.
    if (quint64(a_TableOffset) + quint64(a_Count) * kEntrySize > m_Size)
        return false;
    QByteArray table(qsizetype(a_Count) * kEntrySize, Qt::Uninitialized);
    if (!ReadAt(a_TableOffset, table.data(), table.size()))
        return false;
    const auto* bytes = reinterpret_cast<const quint8*>(table.constData());
    for (quint32 i = 0; i < a_Count; ++i) {
        const PackagePart entry = PartAt(bytes, int(i) * kEntrySize);
        if (!Fits(entry))
            return false;
        m_Entries.append(entry);
    }
    return true;
}

bool CPackageReader::Fits(const PackagePart& a_Part) const
{
    return a_Part.m_Length == 0 || quint64(a_Part.m_Offset) + a_Part.m_Length <= m_Size;
}

PackagePart CPackageReader::Firmware(int a_ModelClass) const
{
    return m_Version == 2 && a_ModelClass == 2 ? m_Firmware2 : m_Firmware1;
}

bool CPackageReader::OffersFirmwareFields(int a_ModelClass) const
{
    return a_ModelClass == 1 || (a_ModelClass == 2 && m_Version == 2);
}

quint16 CPackageReader::GuiVersion(int a_ModelClass) const
{
    if (!OffersFirmwareFields(a_ModelClass))
        return 0;
    // A package whose writer filled the tag of a missing firmware offers no
    // firmware: only a part with bytes in it counts.
    const PackagePart firmware = Firmware(a_ModelClass);
    return firmware.m_Length ? firmware.m_Tag : 0;
}

bool CPackageReader::SecondDriverPresent() const
{
    return m_Entries.size() > 1 && m_Entries[1].m_Length != 0;
}

bool CPackageReader::ReadAt(quint64 a_Offset, char* a_Dest, qint64 a_Count)
{
    if (a_Offset + quint64(a_Count) > m_Size || !m_File.seek(qint64(a_Offset)))
        return false;
    return m_File.read(a_Dest, a_Count) == a_Count;
}

