#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Test fixture writer: builds download images record by record in the same
// layout as the designer's compiler, so runtime tests need no designer code.
namespace fixture {

using AddrRecord = std::array<uint8_t, 12>;

// A 1-bit picture: rows top-down, (width + 7) / 8 bytes a row, bit 0 leftmost.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rows;

    // From ASCII art, "#" = ink.
    static Picture FromArt(const std::vector<std::string>& a_Art);
};

struct ElementLayout {
    uint8_t type = 0;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<AddrRecord> addresses;
    uint16_t mode = 0;
    std::vector<Picture> bitmaps;             // list 0, one per state
    std::vector<std::vector<Picture>> texts;  // list 2, one glyph row per state
    std::vector<uint8_t> tail;                // the type's own record tail
    uint16_t focus = 0xFFFF;
};

struct FrameLayout {
    uint16_t number = 1, previous = 1, next = 1;
    int width = 192, height = 64;
    std::vector<ElementLayout> elements;
    // Written in place of the focus list made from the elements, as is.
    std::vector<uint16_t> rawFocus;
};

struct SystemLayout {
    uint32_t flags = 1;
    uint16_t startFrame = 1, saverFrame = 0, saverMinutes = 3;
    uint8_t wakeLevel = 0;
    uint16_t passwordMask = 255;
    std::array<uint32_t, 8> passwords{7391, 7391, 7391, 7391, 7391, 7391, 7391, 7391};
    uint16_t passwordFrame = 1;
    uint16_t plcControl = 0;               // bit 0 screen switch, bit 1 report
    std::vector<AddrRecord> controlAddresses;
};

// A port record of 36 bytes with sensible defaults.
struct PortLayout {
    uint8_t port = 0;
    bool slave = false;
    uint16_t wordsPerRequest = 32, bitsPerRequest = 64;
    uint8_t wordGap = 4, bitGap = 8, pauseMs = 0, messageSeconds = 0, retries = 3;
    bool cutOff = false;
};

AddrRecord PanelWord(uint32_t a_Word, uint16_t a_Count = 1);
AddrRecord PanelBit(uint32_t a_Word, uint32_t a_Bit, uint16_t a_Count = 1);
// A PLC address; a_Size 0 for bits, 2 or 4 bytes per element.
AddrRecord PlcAddress(uint8_t a_Port, uint8_t a_Station, uint8_t a_Area, uint8_t a_Size, uint32_t a_Address,
                      uint16_t a_Count, uint8_t a_Flags = 0);

ElementLayout Lamp(int a_Left, int a_Top, const AddrRecord& a_Address, const Picture& a_Off, const Picture& a_On,
                 uint8_t a_Flags = 0, uint16_t a_Period = 1);
ElementLayout StaticText(int a_Left, int a_Top, const std::vector<Picture>& a_Glyphs, bool a_Inverted = false);
// A dynamic text a_Width dots wide on a_Address: state n shows a_Texts[n]
// while the register holds a_Values[n]; a_Flags 0x10 inverted, bits 5-6 the
// alignment (0 left, 1 centre, 2 right).
ElementLayout DynamicText(int a_Left, int a_Top, int a_Width, const AddrRecord& a_Address,
                          const std::vector<uint16_t>& a_Values, const std::vector<std::vector<Picture>>& a_Texts,
                          uint8_t a_Flags = 0);
ElementLayout PictureElement(int a_Left, int a_Top, const Picture& a_Picture);

// A data transfer record: flags bit 1 rising, bit 2 falling edge, bit 4 only
// in a_Screen, bit 5 a limited number of copies.
struct TransferLayout {
    uint32_t flags = 1;
    AddrRecord source{}, destination{}, trigger{};
    uint32_t interval = 10;
    uint16_t screen = 0, copies = 0;
};

// One alarm of section 5: flags (bit 0 word, bits 1-3 comparison, bit 4
// active at 1, bit 5 beep), bounds A and B, beep seconds, its address and
// message glyphs (none: message offset 0).
struct AlarmLayout {
    uint32_t flags = 0x10;
    int32_t a = 0, b = 0;
    uint16_t beepSeconds = 0;
    AddrRecord address{};
    std::vector<Picture> message;
};

// Section 5, written when it has alarms; digits are the glyphs of
// "0123456789:.-/ ".
struct EventsLayout {
    bool popUp = true;
    uint16_t frame = 0;
    std::vector<Picture> digits;
    std::vector<AlarmLayout> alarms;
};

struct ImageLayout {
    SystemLayout system;
    std::vector<PortLayout> ports;
    std::vector<FrameLayout> frames;
    std::vector<TransferLayout> transfers;
    EventsLayout events;
};

class ImageWriter {
public:
    std::vector<uint8_t> Build(const ImageLayout& a_Layout);

    uint32_t Size() const { return uint32_t(m_Bytes.size()); }
    const std::vector<uint8_t>& Data() const { return m_Bytes; }
    void U8(uint32_t a_Value) { m_Bytes.push_back(uint8_t(a_Value)); }
    void U16(uint32_t a_Value);
    void U32(uint32_t a_Value);
    void Bytes(const uint8_t* a_Data, size_t a_N) { m_Bytes.insert(m_Bytes.end(), a_Data, a_Data + a_N); }
    void PatchU32(uint32_t a_Offset, uint32_t a_Value);
    void Align4();

    uint32_t BitmapRecord(const Picture& a_Picture);
    uint32_t GlyphRecord(const Picture& a_Picture);
    uint32_t TextRecord(const std::vector<Picture>& a_Glyphs);

private:
    void WriteSystem(const SystemLayout& a_System);
    void WritePorts(const std::vector<PortLayout>& a_Ports);
    void WriteFrames(std::vector<FrameLayout> a_Frames);
    void WriteEvents(const EventsLayout& a_Events);
    void WriteFrame(const FrameLayout& a_Frame);
    void WriteElement(const ElementLayout& a_Element);
    void WriteTransfers(const std::vector<TransferLayout>& a_Transfers);

    std::vector<uint8_t> m_Bytes;
};

// Shorthand: one image from a layout.
std::vector<uint8_t> BuildImage(const ImageLayout& a_Layout);

// The canvas as ASCII art, "#" = ink, one line per row.
std::string CanvasArt(const uint8_t* a_Bits, int a_Width, int a_Height);

} // namespace fixture
