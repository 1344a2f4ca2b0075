// Benchmarks of the simulator's hot paths: one main step on a busy screen and
// the conversion of the LCD into the skin picture.
#include "ImageWriter.h"
#include "RtCanvas.h"
#include "RtHost.h"
#include "RtLcd.h"
#include "RtRuntime.h"
#include "RtVariable.h"
#include "SimSkin.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

struct QuietHost : IRtHost {
    void Beep() override {}
    void RequestRepaint() override {}
    void Sleep(uint32_t) override {}
    std::time_t Now() override { return 0; }
    bool RunsPortThreads() const override { return false; }
};

std::vector<uint8_t> BusyImage()
{
    using namespace fixture;
    const Picture off = Picture::FromArt({"........", ".######.", ".#....#.", ".#....#.", ".######.", "........"});
    const Picture on = Picture::FromArt({"########", "########", "########", "########", "########", "########"});
    const Picture glyph = Picture::FromArt({"#####", "#...#", "#####", "#...#", "#...#", "....."});
    FrameLayout frame;
    for (int i = 0; i < 48; ++i)
        frame.elements.push_back(Lamp(8 * (i % 24), 8 * (i / 24), PanelBit(10 + i / 16, i % 16), off, on,
                                      0x01, 2));
    for (int i = 0; i < 16; ++i)
        frame.elements.push_back(StaticText(12 * (i % 8), 24 + 8 * (i / 8), {glyph, glyph}));
    ImageLayout layout;
    layout.frames = {frame};
    return BuildImage(layout);
}

void BM_StepBusyScreen(benchmark::State& a_State)
{
    QuietHost host;
    CRtRuntime runtime(host);
    const std::vector<uint8_t> image = BusyImage();
    runtime.LoadImageBytes(image.data(), image.size());
    runtime.Start(192, 64);
    runtime.Step();
    uint16_t value = 0;
    for (auto _ : a_State) {
        // Change every lamp's bit and let the flash period run, so each step
        // refreshes, invalidates and repaints the screen's elements.
        runtime.Registers().SetWord(10, int16_t(value));
        runtime.Registers().SetWord(11, int16_t(~value));
        runtime.Registers().SetWord(12, int16_t(value));
        ++value;
        runtime.AdvanceTicks();
        runtime.Step();
    }
}
BENCHMARK(BM_StepBusyScreen);

// One main step on a screen of 4 trends whose channels hold 1,000 samples
// each and 16 bars, every register changing, so every element redraws.
void BM_StepTrendsAndBars(benchmark::State& a_State)
{
    using namespace fixture;
    FrameLayout frame;
    ImageLayout layout;
    for (uint16_t i = 0; i < 4; ++i) {
        frame.elements.push_back(Trend(48 * i, 0, 48, 32, i, 1000, {Range(0, false, 0, 1000, 0)}));
        layout.channels.push_back({PanelWord(20 + i), 1, 1000});
    }
    for (int i = 0; i < 16; ++i)
        frame.elements.push_back(Bar(12 * i, 34, 10, 30, PanelWord(uint32_t(40 + i)), Range(0, false, 0, 1000, 0)));
    layout.frames = {frame};
    const std::vector<uint8_t> image = BuildImage(layout);
    QuietHost host;
    CRtRuntime runtime(host);
    runtime.LoadImageBytes(image.data(), image.size());
    runtime.Start(192, 64);
    uint16_t value = 0;
    auto change = [&] {
        for (uint32_t r = 20; r < 56; ++r)
            runtime.Registers().SetWord(r, int16_t((value * 37 + r * 101) % 1000));
        ++value;
        runtime.AdvanceTicks();
        runtime.Step();
    };
    for (int i = 0; i < 1000; ++i)  // fill the histories
        change();
    for (auto _ : a_State)
        change();
}
BENCHMARK(BM_StepTrendsAndBars);

void BM_LcdToSkin(benchmark::State& a_State)
{
    // A blank 720 x 380 skin written to a temporary file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("skin.bmp"));
    const int width = 720, height = 380, rowSize = (width * 24 + 31) / 32 * 4;
    QByteArray bmp(54 + rowSize * height, '\xE0');
    auto put32 = [&](int a_At, uint32_t a_V) {
        for (int i = 0; i < 4; ++i)
            bmp[a_At + i] = char(a_V >> (8 * i));
    };
    bmp[0] = 'B', bmp[1] = 'M';
    put32(2, uint32_t(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    put32(26, 1 | 24 << 16);
    put32(30, 0);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bmp);
    file.close();
    CSimSkin skin;
    skin.Load(path);
    CRtCanvas canvas(192, 64);
    for (int y = 0; y < 64; ++y)
        canvas.FillSpan(y, y, true, 64);
    CRtLcd lcd;
    lcd.InitDescriptor(192, 64);
    for (auto _ : a_State) {
        lcd.RenderRgb(canvas, true);
        skin.PutLcd(lcd, 93, 138);
        QImage image = skin.ToImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LcdToSkin);

// Requests per second through one port against the simulated PLC, with the
// PLC's delay and the workers' pacing sleeps at zero: each round polls one
// block of a screen of lamps and sends one write.
void BM_PortRequests(benchmark::State& a_State)
{
    using namespace fixture;
    const Picture off = Picture::FromArt({"#.", ".."});
    const Picture on = Picture::FromArt({"##", "##"});
    FrameLayout frame;
    for (int i = 0; i < 16; ++i)
        frame.elements.push_back(Lamp(3 * i, 0, PlcAddress(0, 1, 0x10, 0, uint32_t(i * 20), 1), off, on));
    ImageLayout layout;
    layout.frames = {frame};
    layout.ports = {PortLayout{}};
    const std::vector<uint8_t> image = BuildImage(layout);
    QuietHost host;
    CRtRuntime runtime(host);
    runtime.LoadImageBytes(image.data(), image.size());
    runtime.Start(192, 64);
    runtime.Step();
    const CRtVariable word(CRtAddress(PlcAddress(0, 1, 0x20, 2, 7, 4).data()));
    const uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const uint64_t before = runtime.Plc().RequestCount();
    for (auto _ : a_State) {
        runtime.Port(0).RequestWrite(word, bytes);
        runtime.RunPorts();
    }
    a_State.SetItemsProcessed(int64_t(runtime.Plc().RequestCount() - before));
}
BENCHMARK(BM_PortRequests);

} // namespace
