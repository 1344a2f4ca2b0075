// An independent oracle on purpose: it shares no layout constant or byte routine with the designer's writer.
#include "ImageWriter.h"

#include <algorithm>
#include <numeric>

namespace fixture {

// The first string sets the width for the whole picture: longer rows are cut to it, and shorter
// ones leave their missing dots clear. An empty list gives a 0 x 0 picture.
Picture Picture::FromArt(const std::vector<std::string>& a_Art)
{
    Picture p;
    p.height = int(a_Art.size());
    p.width = a_Art.empty() ? 0 : int(a_Art[0].size());
    const int bpr = (p.width + 7) / 8;
    p.rows.assign(size_t(bpr * p.height), 0);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width && x < int(a_Art[size_t(y)].size()); ++x)
            if (a_Art[size_t(y)][size_t(x)] == '#')
                p.rows[size_t(y * bpr + x / 8)] |= uint8_t(1 << (x % 8));
    return p;
}

// Packs the 12 bytes by hand, low byte first, so the result does not depend on the byte order of
// the machine running the tests.
static AddrRecord Record(uint8_t a_Flags, uint8_t a_Port, uint8_t a_Station, uint8_t a_Id, uint8_t a_Type,
                         uint16_t a_Count, uint32_t a_Address)
{
    return {3, a_Flags, a_Port, a_Station, a_Id, a_Type, uint8_t(a_Count), uint8_t(a_Count >> 8),
            uint8_t(a_Address), uint8_t(a_Address >> 8), uint8_t(a_Address >> 16), uint8_t(a_Address >> 24)};
}

AddrRecord PanelWord(uint32_t a_Word, uint16_t a_Count) { return Record(0, 0xFF, 0, 0xFF, 0x22, a_Count, a_Word); }

AddrRecord PanelBit(uint32_t a_Word, uint32_t a_Bit, uint16_t a_Count)
{
    // Bits are addressed in one run, 16 to a word: word 5, bit 3 becomes 5 * 16 + 3 = 83. A bit
    // number above 15 therefore carries into the next word.
    return Record(0, 0xFF, 0, 0xF9, 0x00, a_Count, (a_Word << 4) + a_Bit);
}

AddrRecord PlcAddress(uint8_t a_Port, uint8_t a_Station, uint8_t a_Area, uint8_t a_Size, uint32_t a_Address,
                      uint16_t a_Count, uint8_t a_Flags)
{
    // The element size goes into the low bits of the type and 0x20 is added for anything but bits:
    // sizes 0, 2 and 4 give 0x00, 0x22 and 0x24.
    return Record(a_Flags, a_Port, a_Station, a_Area, uint8_t((a_Size ? 0x20 : 0) | a_Size), a_Count, a_Address);
}

ElementLayout Lamp(int a_Left, int a_Top, const AddrRecord& a_Address, const Picture& a_Off, const Picture& a_On,
                 uint8_t a_Flags, uint16_t a_Period)
{
    ElementLayout e;
    e.type = 0;
    // The box is taken from the off picture alone, so an on picture of another size does not
    // change it.
    e.left = a_Left, e.top = a_Top, e.width = a_Off.width, e.height = a_Off.height;
    e.addresses = {a_Address};
    e.mode = 1;
    e.bitmaps = {a_Off, a_On};
    e.tail = {1, a_Flags, uint8_t(a_Period), uint8_t(a_Period >> 8)};
    return e;
}

// The box grows with the glyphs: their widths add up and the tallest one sets the height. There is
// no address, and the one text is the only state.
ElementLayout StaticText(int a_Left, int a_Top, const std::vector<Picture>& a_Glyphs, bool a_Inverted)
{
    ElementLayout e;
    e.type = 2;
    e.left = a_Left, e.top = a_Top;
    for (const Picture& g : a_Glyphs) {
        e.width += g.width;
        e.height = std::max(e.height, g.height);
    }
    e.texts = {a_Glyphs};
    e.tail = {1, uint8_t(a_Inverted ? 0x10 : 0), 0, 0};
    return e;
}

ElementLayout DynamicText(int a_Left, int a_Top, int a_Width, const AddrRecord& a_Address,
                          const std::vector<uint16_t>& a_Values, const std::vector<std::vector<Picture>>& a_Texts,
                          uint8_t a_Flags)
{
    ElementLayout e;
    e.type = 3;
    e.left = a_Left, e.top = a_Top, e.width = a_Width;
    // The height covers the tallest glyph of all states, so the box fits whichever text is shown.
    // The width stays as the caller gave it, since the texts may differ in length.
    for (const std::vector<Picture>& text : a_Texts)
        for (const Picture& g : text)
            e.height = std::max(e.height, g.height);
    e.addresses = {a_Address};
    e.mode = 1;
    e.texts = a_Texts;
    // The tail carries the number of values and then the values, two bytes each. The count comes
    // from a_Values, not a_Texts, so the caller has to keep the two the same length.
    e.tail = {1, a_Flags, 0, 0, uint8_t(a_Values.size()), uint8_t(a_Values.size() >> 8)};
    for (uint16_t value : a_Values) {
        e.tail.push_back(uint8_t(value));
        e.tail.push_back(uint8_t(value >> 8));
    }
    return e;
}

ElementLayout PictureElement(int a_Left, int a_Top, const Picture& a_Picture)
{
    ElementLayout e;
    e.type = 7;
    e.left = a_Left, e.top = a_Top, e.width = a_Picture.width, e.height = a_Picture.height;
    e.bitmaps = {a_Picture};
    return e;
}

void ImageWriter::U16(uint32_t a_Value)
{
    // U8 keeps only the low 8 bits, so no mask is needed here or in U32: 0x1234 is stored as 34
    // 12.
    U8(a_Value);
    U8(a_Value >> 8);
}

void ImageWriter::U32(uint32_t a_Value)
{
    U16(a_Value);
    U16(a_Value >> 16);
}

// Fills in a slot that was written as zero earlier, once the offset it should hold is known. It
// overwrites and never grows the image, so all four bytes must already exist.
void ImageWriter::PatchU32(uint32_t a_Offset, uint32_t a_Value)
{
    for (int i = 0; i < 4; ++i)
        m_Bytes[a_Offset + uint32_t(i)] = uint8_t(a_Value >> (8 * i));
}

void ImageWriter::Align4()
{
    // The count is from the start of the image, not of the current record, and an aligned image
    // gets no padding.
    while (m_Bytes.size() % 4)
        U8(0);
}

uint32_t ImageWriter::BitmapRecord(const Picture& a_Picture)
{
    const uint32_t at = Size();
    U8(1);
    U16(uint32_t(a_Picture.width));
    U16(uint32_t(a_Picture.height));
    Bytes(a_Picture.rows.data(), a_Picture.rows.size());
    return at;
}

// Differs from BitmapRecord in its leading byte and in holding width and height in one byte each,
// so a glyph side must stay within 255.
uint32_t ImageWriter::GlyphRecord(const Picture& a_Picture)
{
    const uint32_t at = Size();
    U8(7);
    U8(uint32_t(a_Picture.width));
    U8(uint32_t(a_Picture.height));
    Bytes(a_Picture.rows.data(), a_Picture.rows.size());
    return at;
}

// Writes a head pointing to a glyph list, then the list, then the glyphs. With two glyphs and a
// start at 100, the list is at 105, its slots at 106 and 110, and the first glyph at 114.
uint32_t ImageWriter::TextRecord(const std::vector<Picture>& a_Glyphs)
{
    const uint32_t at = Size();
    U8(6);
    U32(0);
    const uint32_t list = Size();
    U8(uint32_t(a_Glyphs.size()));
    for (size_t i = 0; i < a_Glyphs.size(); ++i)
        U32(0);
    for (size_t i = 0; i < a_Glyphs.size(); ++i)
        PatchU32(list + 1 + 4 * uint32_t(i), GlyphRecord(a_Glyphs[i]));
    PatchU32(at + 1, list);
    return at;
}

std::vector<uint8_t> ImageWriter::Build(const ImageLayout& a_Layout)
{
    // Starting from nothing lets one writer build several images, and offsets are plain positions
    // in m_Bytes, so they count from the magic.
    m_Bytes.clear();
    const char magic[8] = {'O', 's', 't', 'r', 'e', 'l', 0, 0};
    Bytes(reinterpret_cast<const uint8_t*>(magic), 8);
    U32(1);
    U32(0);
    U32(0);
    // The magic and four 32-bit fields take 8 + 4 * 4 = 24 bytes, which is where the seven section
    // slots begin.
    U32(24);
    for (int i = 0; i < 7; ++i)
        U32(0);
    for (uint32_t section = 0; section < 7; ++section) {
        Align4();
        const uint32_t start = Size();
        if (section == 0)
            WriteSystem(a_Layout.system);
        else if (section == 1)
            WritePorts(a_Layout.ports);
        else if (section == 3)
            WriteFrames(a_Layout.frames);
        else if (section == 5 && !a_Layout.events.alarms.empty())
            WriteEvents(a_Layout.events);
        else if (section == 6 && !a_Layout.transfers.empty())
            WriteTransfers(a_Layout.transfers);
        // A section that wrote nothing keeps offset 0, as sections 2 and 4 do here. Ports and
        // frames write their count even when it is 0, so they get an offset when empty too.
        if (Size() > start)
            PatchU32(24 + 4 * section, start);
    }
    PatchU32(12, Size());
    // The sum runs from byte 24 to the end, so it has to come after the section slots are patched,
    // while the fields at 12 and 16 lie outside it. The 0u makes the total unsigned 32-bit,
    // wrapping on overflow.
    PatchU32(16, std::accumulate(m_Bytes.begin() + 24, m_Bytes.end(), 0u,
                                 [](uint32_t a_Sum, uint8_t a_Byte) { return a_Sum + a_Byte; }));
    return m_Bytes;
}

void ImageWriter::WriteTransfers(const std::vector<TransferLayout>& a_Transfers)
{
    U32(uint32_t(a_Transfers.size()));
    uint32_t slot = Size();
    for (size_t i = 0; i < a_Transfers.size(); ++i)
        U32(0);
    for (const TransferLayout& t : a_Transfers) {
        Align4();
        // The slot is patched just before its record is written, then moved on by 4 so that it
        // keeps pace with the loop. Each record takes 4 + 3 * 12 + 4 + 2 + 2 = 48 bytes.
        PatchU32(slot, Size());
        slot += 4;
        U32(t.flags);
        for (const AddrRecord* record : {&t.source, &t.destination, &t.trigger})
            Bytes(record->data(), record->size());
        U32(t.interval);
        U16(t.screen);
        U16(t.copies);
    }
}

void ImageWriter::WriteEvents(const EventsLayout& a_Events)
{
    const uint32_t count = uint32_t(a_Events.alarms.size());
    U32(count);
    U16(a_Events.popUp ? 1 : 0);
    U16(a_Events.frame);
    const uint32_t digits = Size();
    U32(0);
    const uint32_t slots = Size();
    for (uint32_t n = 0; n < count; ++n)
        U32(0);
    PatchU32(digits, TextRecord(a_Events.digits));
    for (uint32_t n = 0; n < count; ++n) {
        const AlarmLayout& alarm = a_Events.alarms[n];
        // The previous alarm's message has no fixed length and may end at any byte, so every alarm
        // is aligned before its offset is taken.
        Align4();
        PatchU32(slots + 4 * n, Size());
        U32(alarm.flags);
        U32(uint32_t(alarm.a));
        U32(uint32_t(alarm.b));
        U16(alarm.beepSeconds);
        U16(0);
        Bytes(alarm.address.data(), alarm.address.size());
        const uint32_t message = Size();
        U32(0);
        // The message follows its own alarm directly; without one the slot stays 0.
        if (!alarm.message.empty())
            PatchU32(message, TextRecord(alarm.message));
    }
}

void ImageWriter::WriteSystem(const SystemLayout& s)
{
    const uint32_t start = Size();
    U32(s.flags);
    U16(s.startFrame);
    U16(s.saverFrame);
    U16(s.saverMinutes);
    // Stored one higher than the layout's value, so level 0 is written as 1.
    U8(s.wakeLevel + 1u);
    U8(0);
    U16(s.passwordMask);
    U16(0);
    for (uint32_t p : s.passwords)
        U32(p);
    U32(0);
    U16(s.passwordFrame);
    U16(0);
    // The offset slot at start + 48 stays 0 unless bit 0 or 1 is set, and then controlAddresses
    // are left out even if the layout has some.
    if (!(s.plcControl & 3))
        return;
    PatchU32(start + 48, Size());
    U8(uint32_t(s.controlAddresses.size()));
    U8(0);
    U16(s.plcControl);
    for (const AddrRecord& a : s.controlAddresses)
        Bytes(a.data(), a.size());
}

void ImageWriter::WritePorts(const std::vector<PortLayout>& a_Ports)
{
    U32(uint32_t(a_Ports.size()));
    const uint32_t slots = Size();
    for (size_t i = 0; i < a_Ports.size(); ++i)
        U32(0);
    // Each record is 36 bytes, which keeps the next one aligned without padding. Values that
    // PortLayout does not offer are written as constants.
    for (size_t i = 0; i < a_Ports.size(); ++i) {
        const PortLayout& p = a_Ports[i];
        PatchU32(slots + 4 * uint32_t(i), Size());
        U8(p.port);
        U8(0);
        U8(8);
        U8('N');
        U32(9600);
        U8(1);
        U8(p.slave ? 1 : 0);
        U16(1);
        U32(300);
        U32(10);
        U32(10);
        U16(0);
        U16(p.wordsPerRequest);
        U16(p.bitsPerRequest);
        U8(p.wordGap);
        U8(p.bitGap);
        U8(p.pauseMs);
        U8(p.messageSeconds);
        U8(p.retries);
        U8(p.cutOff ? 1 : 0);
    }
}

// Takes the list by value because it sorts it: frames are stored by ascending number whatever
// order the test gave, and equal numbers keep their given order.
void ImageWriter::WriteFrames(std::vector<FrameLayout> a_Frames)
{
    std::stable_sort(a_Frames.begin(), a_Frames.end(),
                     [](const FrameLayout& a, const FrameLayout& b) { return a.number < b.number; });
    U32(uint32_t(a_Frames.size()));
    const uint32_t slots = Size();
    for (size_t i = 0; i < a_Frames.size(); ++i)
        U32(0);
    for (size_t i = 0; i < a_Frames.size(); ++i) {
        PatchU32(slots + 4 * uint32_t(i), Size());
        WriteFrame(a_Frames[i]);
    }
}

void ImageWriter::WriteFrame(const FrameLayout& f)
{
    U32(4);
    U8(0);
    U8(0);
    // Stored as the last column and row, so 192 x 64 becomes 191 and 63, and a side of up to 256
    // fits the byte.
    U8(uint32_t(f.width - 1));
    U8(uint32_t(f.height - 1));
    U16(f.number);
    U16(0);
    U16(f.previous);
    U16(f.next);
    U16(0);
    const uint32_t n = uint32_t(f.elements.size());
    U16(n);
    const uint32_t offsets = Size();
    for (uint32_t i = 0; i < n; ++i)
        U32(0);
    for (const ElementLayout& e : f.elements)
        U16(e.type);
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    // Sorts indices, not elements, because the focus list refers to elements by their position in
    // the frame. Focus values 0xFFFF, 2, 1 give the list 2, 1 and then the end mark 0xFFFF; equal
    // values keep element order.
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return f.elements[a].focus < f.elements[b].focus; });
    if (!f.rawFocus.empty()) {
        // Nothing is added to a raw list, so a test that wants the end mark must include it.
        for (uint16_t index : f.rawFocus)
            U16(index);
    } else {
        for (uint32_t i : order)
            if (f.elements[i].focus != 0xFFFF)
                U16(i);
        U16(0xFFFF);
    }
    for (uint32_t i = 0; i < n; ++i) {
        Align4();
        PatchU32(offsets + 4 * i, Size());
        WriteElement(f.elements[i]);
    }
}

void ImageWriter::WriteElement(const ElementLayout& e)
{
    U8(uint32_t(e.left));
    U8(uint32_t(e.top));
    // Right and bottom are inclusive: left 8 and width 16 give 23.
    U8(uint32_t(e.left + e.width - 1));
    U8(uint32_t(e.top + e.height - 1));
    U8(uint32_t(e.addresses.size()));
    U8(0);
    U16(e.mode);
    for (const AddrRecord& a : e.addresses)
        Bytes(a.data(), a.size());
    // A slot is present only for a list whose mask bit is set, so the tail's position shifts with
    // the mask. The lists themselves come after the tail.
    const uint32_t mask = (e.bitmaps.empty() ? 0u : 1u) | (e.texts.empty() ? 0u : 4u);
    U32(mask);
    const uint32_t bitmapSlot = Size();
    if (mask & 1)
        U32(0);
    const uint32_t textSlot = Size();
    if (mask & 4)
        U32(0);
    Bytes(e.tail.data(), e.tail.size());
    if (mask & 1) {
        const uint32_t list = Size();
        U8(uint32_t(e.bitmaps.size()));
        for (size_t i = 0; i < e.bitmaps.size(); ++i)
            U32(0);
        for (size_t i = 0; i < e.bitmaps.size(); ++i)
            PatchU32(list + 1 + 4 * uint32_t(i), BitmapRecord(e.bitmaps[i]));
        PatchU32(bitmapSlot, list);
    }
    if (mask & 4) {
        const uint32_t list = Size();
        U8(uint32_t(e.texts.size()));
        for (size_t i = 0; i < e.texts.size(); ++i)
            U32(0);
        for (size_t i = 0; i < e.texts.size(); ++i)
            PatchU32(list + 1 + 4 * uint32_t(i), TextRecord(e.texts[i]));
        PatchU32(textSlot, list);
    }
}

std::vector<uint8_t> BuildImage(const ImageLayout& a_Layout) { return ImageWriter().Build(a_Layout); }

// The reverse of FromArt for a packed canvas: the rows must be (a_Width + 7) / 8 bytes apart, and
// each one ends in a newline, the last included.
std::string CanvasArt(const uint8_t* a_Bits, int a_Width, int a_Height)
{
    const int bpr = (a_Width + 7) / 8;
    std::string art;
    for (int y = 0; y < a_Height; ++y) {
        for (int x = 0; x < a_Width; ++x)
            art += (a_Bits[y * bpr + x / 8] >> (x % 8)) & 1 ? '#' : '.';
        art += '\n';
    }
    return art;
}

} // namespace fixture
