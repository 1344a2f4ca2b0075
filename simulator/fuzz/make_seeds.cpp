// Writes the fuzz target's seed images: the fixtures of the runtime tests.
#include "ImageWriter.h"

#include <fstream>
#include <string>

using namespace fixture;

namespace {

void Save(const std::string& a_Dir, const std::string& a_Name, const ImageLayout& a_Layout)
{
    const std::vector<uint8_t> bytes = BuildImage(a_Layout);
    std::ofstream(a_Dir + "/" + a_Name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace

int main(int argc, char** argv)
{
    const std::string dir = argc > 1 ? argv[1] : ".";
    const Picture off = Picture::FromArt({"####", "#..#", "#..#", "####"});
    const Picture on = Picture::FromArt({"####", "####", "####", "####"});
    const Picture glyph = Picture::FromArt({".#.", "#.#", "###", "#.#"});

    ImageLayout screens;
    for (uint16_t n = 1; n <= 3; ++n) {
        FrameLayout f;
        f.number = n, f.previous = uint16_t(n - 1), f.next = uint16_t(n % 3 + 1);
        screens.frames.push_back(f);
    }
    Save(dir, "screens.bin", screens);

    ImageLayout elements;
    FrameLayout f;
    ElementLayout lamp = Lamp(1, 1, PanelBit(20, 0), off, on, 0x05, 3);
    lamp.focus = 1;
    ElementLayout text = StaticText(14, 1, {glyph, glyph}, true);
    text.focus = 0;
    f.elements = {lamp, Lamp(7, 1, PanelWord(21), off, on, 0x02), text, PictureElement(36, 4, on),
                  Lamp(40, 20, PlcAddress(0, 1, 0x10, 0, 4, 1), off, on)};
    f.next = 2;
    FrameLayout second;
    second.number = 2;
    second.elements = {PictureElement(0, 0, off)};
    elements.frames = {f, second};
    elements.system.flags = 1 | 1 << 4;
    elements.ports = {{.port = 0}, {.port = 1}};
    Save(dir, "elements.bin", elements);

    // Dynamic texts: left on a word, centred and wider than its element on a
    // double word, inverted and right-aligned on a PLC word.
    ImageLayout dynamic;
    FrameLayout d;
    d.elements = {DynamicText(0, 0, 6, PanelWord(30), {0, 1, 0xFFFF}, {{glyph}, {glyph, glyph}, {}}),
                  DynamicText(10, 0, 4, PanelWord(31, 2), {7}, {{glyph, glyph, glyph}}, 0x20),
                  DynamicText(20, 6, 9, PlcAddress(0, 1, 0x10, 2, 8, 1), {3, 4}, {{glyph}, {glyph}}, 0x50)};
    dynamic.frames = {d};
    dynamic.ports = {{.port = 0}};
    Save(dir, "dyntext.bin", dynamic);

    // Alarms: a word alarm with a message, a bit alarm without one and a PLC
    // alarm, over an alarm screen with an alarm list.
    ImageLayout alarms;
    FrameLayout base;
    base.elements = {PictureElement(0, 0, on)};
    FrameLayout alarmScreen;
    alarmScreen.number = 2;
    ElementLayout list;
    list.type = 10;
    list.width = 64;
    list.height = 16;
    list.tail = {2, 0x1F, 0x01, 0, '-', 0, 0, 0};
    alarmScreen.elements = {list};
    alarms.frames = {base, alarmScreen};
    alarms.ports = {{.port = 0}};
    alarms.events.frame = 2;
    alarms.events.digits = std::vector<Picture>(15, glyph);
    alarms.events.alarms = {{.flags = 0x23, .b = 0, .beepSeconds = 2, .address = PanelWord(40), .message = {glyph}},
                            {.flags = 0x10, .address = PanelBit(41, 3), .message = {}},
                            {.flags = 0x05, .a = 9, .b = 3, .address = PlcAddress(0, 1, 0x10, 2, 8, 1), .message = {}}};
    Save(dir, "alarms.bin", alarms);
    return 0;
}
