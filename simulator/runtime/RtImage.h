#pragma once

#include <array>
#include <cstdint>
#include <string>

// Outcome of loading an image file.
enum class RtLoadResult {
    kLoaded,
    kNoFile,    // missing or unreadable
    kTooLarge,  // longer than the image buffer; refused, not cut
    kBadMagic,  // not a download image
};

// The download image held in memory for the whole run and the only way the
// runtime reaches it. Every access is bounds-checked against the loaded
// bytes: reads past the end yield zeros and never leave the buffer.
class CRtImage {
public:
    static constexpr uint32_t kCapacity = 65536;
    static constexpr uint32_t kHeaderSize = 24;
    static constexpr uint32_t kSystemRecordSize = 56;
    static constexpr uint32_t kPortRecordSize = 36;
    static constexpr int kSectionCount = 7;

    RtLoadResult LoadFile(const std::string& a_Path);
    RtLoadResult LoadBytes(const uint8_t* a_Data, size_t a_Size);
    void Clear();

    bool IsLoaded() const { return m_Loaded; }
    uint32_t Size() const { return m_Loaded ? m_Size : 0; }

    // Cursor reads.
    uint32_t Read(void* a_Destination, uint32_t a_N);
    uint32_t Seek(int64_t a_Value, int a_Mode);
    uint32_t Cursor() const { return m_Cursor; }
    uint32_t ReadRecord(void* a_Destination, uint32_t a_N);
    // The record at the cursor when it lies wholly inside the image; the
    // cursor moves past it (one byte for a size byte of 0).
    const uint8_t* NextRecord();

    // Random access without the cursor.
    const uint8_t* Span(uint32_t a_Offset, uint32_t a_N) const;
    uint8_t U8(uint32_t a_Offset) const;
    uint16_t U16(uint32_t a_Offset) const;
    uint32_t U32(uint32_t a_Offset) const;

    uint32_t GetListEntry(uint32_t a_ListOffset, uint32_t a_N) const;
    uint32_t FindScreen(uint32_t a_FrameNumber);
    uint32_t SectionOffset(int a_Section) const;

    // Port records of section 1: at most two, an empty slot for a 0 offset.
    const uint8_t* PortRecordSlot(int a_Slot) const;
    const uint8_t* FindPortRecord(uint8_t a_Port) const;

private:
    RtLoadResult TakeLoaded(size_t a_Size);
    void ReadPortRecords();

    std::array<uint8_t, kCapacity> m_Buffer{};
    uint32_t m_Size = 0;
    bool m_Loaded = false;
    uint32_t m_Cursor = 0;
    std::array<uint32_t, kSectionCount> m_Sections{};
    std::array<uint32_t, 2> m_PortRecords{};
};
