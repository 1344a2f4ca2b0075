#include "RtImage.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {
constexpr char kMagic[] = "Ostrel";
}

void CRtImage::Clear()
{
    m_Loaded = false;
    m_Size = 0;
    m_Cursor = 0;
    m_Sections.fill(0);
    m_PortRecords.fill(0);
}

RtLoadResult CRtImage::LoadFile(const std::string& a_Path)
{
    Clear();
    // A folder opens as a stream on this system but has no bytes to read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(a_Path, error))
        return RtLoadResult::kNoFile;
    std::ifstream file(a_Path, std::ios::binary);
    if (!file)
        return RtLoadResult::kNoFile;
    file.seekg(0, std::ios::end);
    const std::streamoff length = file.tellg();
    if (length < 0)
        return RtLoadResult::kNoFile;
    if (length > std::streamoff(kCapacity))
        return RtLoadResult::kTooLarge;
    file.seekg(0);
    file.read(reinterpret_cast<char*>(m_Buffer.data()), length);
    if (file.gcount() != length)
        return RtLoadResult::kNoFile;
    return TakeLoaded(size_t(length));
}

RtLoadResult CRtImage::LoadBytes(const uint8_t* a_Data, size_t a_Size)
{
    Clear();
    if (a_Size > kCapacity)
        return RtLoadResult::kTooLarge;
    if (a_Size)
        std::memcpy(m_Buffer.data(), a_Data, a_Size);
    return TakeLoaded(a_Size);
}

RtLoadResult CRtImage::TakeLoaded(size_t a_Size)
{
    m_Size = uint32_t(a_Size);
    m_Loaded = true;
    // The magic with its terminator, compared as a C string.
    if (m_Size < kHeaderSize || std::memcmp(m_Buffer.data(), kMagic, sizeof kMagic) != 0) {
        Clear();
        return RtLoadResult::kBadMagic;
    }
    Seek(U32(20), 0);
    for (uint32_t& section : m_Sections)
        Read(&section, 4);
    ReadPortRecords();
    return RtLoadResult::kLoaded;
}

void CRtImage::ReadPortRecords()
{
    const uint32_t section = SectionOffset(1);
    if (!section)
        return;
    const uint32_t count = std::min<uint32_t>(U32(section), uint32_t(m_PortRecords.size()));
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t offset = U32(section + 4 + 4 * i);
        if (offset && Span(offset, kPortRecordSize))
            m_PortRecords[i] = offset;
    }
}

uint32_t CRtImage::Read(void* a_Destination, uint32_t a_N)
{
    if (!m_Loaded)
        return 0;
    const uint32_t available = m_Cursor < m_Size ? std::min(a_N, m_Size - m_Cursor) : 0;
    auto* out = static_cast<uint8_t*>(a_Destination);
    if (available)
        std::memcpy(out, m_Buffer.data() + m_Cursor, available);
    std::memset(out + available, 0, a_N - available);
    m_Cursor = uint32_t(std::min<uint64_t>(uint64_t(m_Cursor) + a_N, UINT32_MAX));
    return available;
}

uint32_t CRtImage::Seek(int64_t a_Value, int a_Mode)
{
    if (a_Mode == 0)
        m_Cursor = uint32_t(std::clamp<int64_t>(a_Value, 0, UINT32_MAX));
    else if (a_Mode == 1)
        m_Cursor = uint32_t(std::clamp<int64_t>(int64_t(m_Cursor) + a_Value, 0, UINT32_MAX));
    return m_Cursor;
}

uint32_t CRtImage::ReadRecord(void* a_Destination, uint32_t a_N)
{
    const uint32_t start = m_Cursor;
    const uint32_t size = uint32_t(U8(start)) * 4;
    if (size == 0) {
        Seek(1, 1);
        return 0;
    }
    const uint32_t copied = Read(a_Destination, std::min(a_N, size));
    Seek(int64_t(start) + size, 0);
    return copied;
}

const uint8_t* CRtImage::NextRecord()
{
    const uint32_t start = m_Cursor;
    const uint32_t size = uint32_t(U8(start)) * 4;
    if (size == 0) {
        Seek(1, 1);
        return nullptr;
    }
    Seek(int64_t(start) + size, 0);
    return Span(start, size);
}

const uint8_t* CRtImage::Span(uint32_t a_Offset, uint32_t a_N) const
{
    if (!m_Loaded || a_Offset > m_Size || a_N > m_Size - a_Offset)
        return nullptr;
    return m_Buffer.data() + a_Offset;
}

uint8_t CRtImage::U8(uint32_t a_Offset) const
{
    const uint8_t* p = Span(a_Offset, 1);
    return p ? p[0] : 0;
}

uint16_t CRtImage::U16(uint32_t a_Offset) const
{
    const uint8_t* p = Span(a_Offset, 2);
    return p ? uint16_t(p[0] | p[1] << 8) : 0;
}

uint32_t CRtImage::U32(uint32_t a_Offset) const
{
    const uint8_t* p = Span(a_Offset, 4);
    return p ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24 : 0;
}

uint32_t CRtImage::GetListEntry(uint32_t a_ListOffset, uint32_t a_N) const
{
    if (!a_ListOffset || a_N >= U8(a_ListOffset))
        return 0;
    return U32(a_ListOffset + 1 + 4 * a_N);
}

uint32_t CRtImage::FindScreen(uint32_t a_FrameNumber)
{
    const uint32_t section = SectionOffset(3);
    if (!section)
        return 0;
    Seek(section, 0);
    uint32_t count = 0;
    Read(&count, 4);
    int64_t low = 0;
    int64_t high = int64_t(count) - 1;
    while (low <= high) {
        const int64_t middle = (low + high) / 2;
        const uint32_t offset = U32(uint32_t(section + 4 + 4 * middle));
        if (!offset)
            return 0;
        uint8_t header[16] = {};
        Seek(offset, 0);
        ReadRecord(header, sizeof header);
        const uint32_t number = uint32_t(header[8] | header[9] << 8);
        if (a_FrameNumber == number)
            return offset;
        if (a_FrameNumber < number)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return 0;
}

uint32_t CRtImage::SectionOffset(int a_Section) const
{
    if (a_Section < 0 || a_Section >= kSectionCount)
        return 0;
    return m_Sections[size_t(a_Section)];
}

const uint8_t* CRtImage::PortRecordSlot(int a_Slot) const
{
    if (a_Slot < 0 || a_Slot >= int(m_PortRecords.size()) || !m_PortRecords[size_t(a_Slot)])
        return nullptr;
    return Span(m_PortRecords[size_t(a_Slot)], kPortRecordSize);
}

const uint8_t* CRtImage::FindPortRecord(uint8_t a_Port) const
{
    for (int slot = 0; slot < int(m_PortRecords.size()); ++slot) {
        const uint8_t* record = PortRecordSlot(slot);
        if (record && record[0] == a_Port)
            return record;
    }
    return nullptr;
}
