// Projects built and compiled with the designer's own classes and image
// builder, then run in the simulator's runtime: what the designer writes is
// what the panel shows.
#include "AppDir.h"
#include "CAsciiGE.h"
#include "CBarGE.h"
#include "CByteArray.h"
#include "CDynamicText.h"
#include "CHMIFrame.h"
#include "CImageBuilder.h"
#include "CLedGE.h"
#include "CPictureGE.h"
#include "CStaticText.h"
#include "CTrendGE.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "ElementClasses.h"
#include "ModelClasses.h"
#include "RtHost.h"
#include "RtRuntime.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// The clock stands at one fixed second and Sleep returns at once, so what a test sees does not
// depend on real time.
struct Host : IRtHost {
    int repaints = 0;
    void Beep() override {}
    void RequestRepaint() override { ++repaints; }
    void Sleep(uint32_t) override {}
    std::time_t Now() override { return 1700000000; }
    bool RunsPortThreads() const override { return false; }
};

// A 192 x 64 project that is the current one while it lives.
class DesignerProject {
public:
    // m_Project is declared before m_Previous, so it is already constructed when g_CurrentProject
    // is read; the pointer saved here is the one the destructor puts back.
    DesignerProject() : m_Previous(g_CurrentProject)
    {
        RegisterModelClasses();
        RegisterElementClasses();
        SetAppDirOverride(QStringLiteral(SIM_BIN_DIR));
        g_CurrentProject = &m_Project;
        g_ScreenWidth = 192;
        g_ScreenHeight = 64;
    }
    // This body runs before m_Project is destroyed, so the global no longer points to the project
    // while its contents go.
    ~DesignerProject()
    {
        g_CurrentProject = m_Previous;
        SetAppDirOverride(QString());
    }

    // a_Previous and a_Next are frame numbers, not pointers, so a frame may name one that is added
    // later.
    CHMIFrame& AddFrame(quint16 a_Number, quint16 a_Previous, quint16 a_Next)
    {
        auto* frame = new CHMIFrame;
        frame->SetID(a_Number);
        frame->SetPrev(a_Previous);
        frame->SetNext(a_Next);
        m_Project.AddFrame(frame);
        return *frame;
    }
    // Returns the element in its own type, so a caller can go on setting it, as in
    // Add(...).SetReverse(1); such settings have to come before Compile.
    template <class T> T& Add(CHMIFrame& a_Frame, T* a_Element, int a_Left, int a_Top)
    {
        a_Element->SetLeft(a_Left);
        a_Element->SetTop(a_Top);
        a_Frame.AddElement(a_Element);
        return *a_Element;
    }
    // The width is that of the first row, so a_Art needs at least one row and none longer than the
    // first: the dots of a longer one could land in the next row's bytes.
    quint32 AddPicture(const std::vector<std::string>& a_Art)
    {
        auto* item = new CSingleColorBitmapLibItem;
        item->m_Width = quint32(a_Art[0].size());
        item->m_Height = quint32(a_Art.size());
        // Each row starts on a new byte: 8 dots take (8 + 7) / 8 = 1 byte, 9 dots take 2.
        const int bytesPerRow = int(item->m_Width + 7) / 8;
        QByteArray rows(bytesPerRow * int(a_Art.size()), '\0');
        // The leftmost dot goes into the lowest bit: "..####.." sets bits 2 to 5, so its byte is
        // 0x3C.
        for (size_t y = 0; y < a_Art.size(); ++y)
            for (size_t x = 0; x < a_Art[y].size(); ++x)
                if (a_Art[y][x] == '#')
                    rows[int(y) * bytesPerRow + int(x / 8)] = char(rows[int(y) * bytesPerRow + int(x / 8)] | (1 << (x % 8)));
        item->m_Rows = CByteArray(rows);
        return m_Project.m_BitmapLib.AddItem(item);
    }
    // Builds from the project as it is at the moment of the call; frames and elements have to be
    // complete by then.
    QByteArray Compile()
    {
        CByteArray image;
        CImageBuilder().Build(m_Project, image);
        return image.Bytes();
    }
    CWX700Project& Project() { return m_Project; }

private:
    CWX700Project m_Project;
    CWX700Project* m_Previous;
};

// Each row takes a_Width + 1 characters because of its newline, the last row too; turning an index
// back into a column needs that number.
std::string LcdArt(const CRtCanvas& a_Lcd, int a_Width, int a_Height)
{
    std::string art;
    for (int y = 0; y < a_Height; ++y) {
        for (int x = 0; x < a_Width; ++x)
            art += a_Lcd.GetPixel(x, y) ? '#' : '.';
        art += '\n';
    }
    return art;
}

// A file that cannot be opened gives an empty string and no error of its own; the comparison with
// the art then fails.
std::string Golden(const char* a_Name)
{
    std::ifstream file(std::filesystem::path(KM_TEST_SOURCE_DIR) / "golden" / a_Name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Loads, starts and steps once in the constructor, so the first screen can be read right away.
// Start and Step run whatever the load gave, so a test has to check loaded before it trusts the
// screen.
struct Panel {
    explicit Panel(const QByteArray& a_Image) : runtime(host)
    {
        loaded = runtime.LoadImageBytes(reinterpret_cast<const uint8_t*>(a_Image.constData()), size_t(a_Image.size()));
        runtime.Start(192, 64);
        runtime.Step();
    }
    // Keys count from 1: key 3 is bit 2, mask 4, while 0 would shift out of range. The key goes
    // down and up again before the first Step, so it is not held while the runtime steps.
    void Tap(uint32_t a_Key)
    {
        runtime.SetKeyBits(1u << (a_Key - 1));
        runtime.SetKeyBits(0);
        runtime.Step();
        runtime.Step();
    }
    // Has to stay declared before runtime, which is constructed with it and must be destroyed
    // first.
    Host host;
    CRtRuntime runtime;
    RtLoadResult loaded;
};

// With a_Bit 0 the lamp follows the lowest bit of its word, so writing 1 to the word turns it on.
CLedGE* PanelLamp(quint32 a_Word, quint32 a_Bit)
{
    auto* lamp = new CLedGE;
    lamp->SetSize(1); // 12 dots
    lamp->m_Addr.m_WordAddr = a_Word;
    lamp->m_Addr.m_Bit = a_Bit;
    return lamp;
}

CStaticText* DotText(const char* a_Text)
{
    auto* text = new CStaticText;
    text->SetFontSize(0); // 8 dots: always the dot font
    text->SetText(QString::fromLatin1(a_Text));
    return text;
}

TEST(DesignerImage, LampTextAndPictureScreen)
{
    DesignerProject project;
    CHMIFrame& frame = project.AddFrame(1, 1, 1);
    project.Add(frame, PanelLamp(20, 0), 2, 2);
    project.Add(frame, DotText("KM510 OK"), 20, 4);
    auto* picture = new CPictureGE;
    picture->SetLibItemId(project.AddPicture({"..####..", ".#....#.", "#.#..#.#", "#......#", "#.#..#.#",
                                              "#..##..#", ".#....#.", "..####.."}));
    picture->SetWidth(8);
    picture->SetHeight(8);
    project.Add(frame, picture, 80, 3);

    Panel run(project.Compile());
    ASSERT_EQ(run.loaded, RtLoadResult::kLoaded);
    ASSERT_EQ(run.runtime.Screen().FrameNumber(), 1u);
    const std::string off = LcdArt(run.runtime.Lcd(), 96, 16);
    EXPECT_EQ(off, Golden("lamp_text_picture_off.txt"));

    // The lamp's bit on: only the lamp changes, to its state-1 picture.
    run.runtime.Registers().SetWord(20, 1);
    run.runtime.Step();
    const std::string on = LcdArt(run.runtime.Lcd(), 96, 16);
    EXPECT_EQ(on, Golden("lamp_text_picture_on.txt"));
    // A row is 96 dots and a newline, so i % 97 is the column. The lamp starts at column 2 and is
    // 12 dots wide, which makes 13 its last column: index 207 (row 2, column 13) may differ, index
    // 208 (column 14) may not.
    for (size_t i = 0; i < on.size(); ++i) {
        if (on[i] != off[i]) {
            EXPECT_LT(i % 97, 14u) << "outside the lamp at " << i;
        }
    }
}

// States 1 "ON" (value 1), 2 "STOPPED" (2) and 3 "?" (-1) on LW a_Word, in
// the 8-dot font: 42 dots wide.
CDynamicText* DotStates(quint32 a_Word, quint32 a_Align)
{
    auto* text = new CDynamicText;
    text->m_Addr.m_WordAddr = a_Word;
    const struct { const char* value; const char* text; quint32 mode; } states[] = {
        {"1", "ON", 1}, {"2", "STOPPED", 1}, {"-1", "?", 3}};
    // GetState is called with numbers from 1, so the order of the table decides which state is
    // which.
    int number = 1;
    for (const auto& s : states) {
        CTextItem& item = text->GetState(number++);
        item.SetDataMode(s.mode);
        item.SetValueText(QString::fromLatin1(s.value));
        item.SetDisplayText(QString::fromLatin1(s.text));
    }
    text->SetAlign(a_Align);
    text->SetFontSize(0);
    return text;
}

TEST(DesignerImage, DynamicTextStatesAlignedAndInverted)
{
    DesignerProject project;
    CHMIFrame& frame = project.AddFrame(1, 1, 1);
    // The tops 1, 10 and 19 leave one free row between texts 8 dots high, and 42 dots from column
    // 1 end at column 42, inside the 45 x 28 cut-out compared below.
    project.Add(frame, DotStates(40, CDynamicText::AlignLeft), 1, 1);
    project.Add(frame, DotStates(40, CDynamicText::AlignRight), 1, 10).SetReverse(1);
    project.Add(frame, DotStates(40, CDynamicText::AlignCentre), 1, 19);

    Panel run(project.Compile());
    ASSERT_EQ(run.loaded, RtLoadResult::kLoaded);
    std::string seen;
    // 3 equals none of the three values in the table, so the golden file also fixes what is drawn
    // then. All four screens go into one string, each under its own heading.
    for (int16_t value : {1, 2, -1, 3}) {
        run.runtime.Registers().SetWord(40, value);
        run.runtime.Step();
        seen += "LW40 = " + std::to_string(value) + "\n" + LcdArt(run.runtime.Lcd(), 45, 28);
    }
    EXPECT_EQ(seen, Golden("dynamic_text_states.txt"));
}

// What the designer draws for the frame's elements, one sample per dot of
// its 2 x 2 pixels, as LCD art.
std::string CanvasArt(CHMIFrame& a_Frame, int a_Width, int a_Height)
{
    QImage canvas(2 * a_Width, 2 * a_Height, QImage::Format_RGB32);
    canvas.fill(QColor(0x54, 0xBC, 0x0D));
    QPainter painter(&canvas);
    // The label switch is global: it is off only while the elements draw, since labels would add
    // ink the panel does not have, and then gets its old value back.
    const int labels = g_ShowElementLabels;
    g_ShowElementLabels = 0;
    for (CGraphElement* element : a_Frame.GetElementList())
        element->Draw(painter);
    g_ShowElementLabels = labels;
    painter.end();
    std::string art;
    for (int y = 0; y < a_Height; ++y) {
        // Only the exact ink colour counts as a dot; the background and any other shade become
        // '.'. Just the top left pixel of each 2 x 2 block is read.
        for (int x = 0; x < a_Width; ++x)
            art += canvas.pixel(2 * x, 2 * y) == qRgb(0x20, 0x20, 0x20) ? '#' : '.';
        art += '\n';
    }
    return art;
}

// No golden file here: the designer's drawing and the panel's screen are compared with each other,
// so a change to either one alone shows up.
TEST(DesignerImage, DynamicTextsOnTheCanvasAreWhatThePanelShows)
{
    DesignerProject project;
    CHMIFrame& frame = project.AddFrame(1, 1, 1);
    // Six texts, 10 rows apart, start at rows 0 to 50; the last ends at row 57, within the 60 rows
    // compared.
    int top = 0;
    for (quint32 reverse : {0u, 1u})
        for (quint32 align : {CDynamicText::AlignLeft, CDynamicText::AlignRight, CDynamicText::AlignCentre}) {
            CDynamicText& text = project.Add(frame, DotStates(40, align), 3, top);
            text.SetReverse(reverse);
            top += 10;
        }
    // and in the Song face at 16 dots, right-aligned and centred, reversed
    const int songTops[] = {0, 20};
    const quint32 songAligns[] = {CDynamicText::AlignRight, CDynamicText::AlignCentre};
    // The first text is right-aligned and normal (i = 0), the second centred and reversed (i = 1).
    // Both start at column 70, clear of the dot texts, which end at column 44.
    for (int i = 0; i < 2; ++i) {
        CDynamicText& text = project.Add(frame, DotStates(40, songAligns[i]), 70, songTops[i]);
        text.SetFontName(QStringLiteral("\u5b8b\u4f53"));
        text.SetFontSize(2);
        text.GetState(1).SetDisplayText(QStringLiteral("\u8fd0\u884c"));
        text.SetReverse(quint32(i));
    }
    Panel run(project.Compile());
    ASSERT_EQ(run.loaded, RtLoadResult::kLoaded);
    run.runtime.Registers().SetWord(40, 1);  // state 1, the one the designer shows
    run.runtime.Step();
    EXPECT_EQ(LcdArt(run.runtime.Lcd(), 192, 60), CanvasArt(frame, 192, 60));
}

// The frames form a ring, 1 to 2 to 3 and back to 1. From start frame 2, key 3 follows the next
// numbers to 3 and 1, then key 2 follows the previous numbers to 3 and 2.
TEST(DesignerImage, StartScreenAndScreenKeys)
{
    DesignerProject project;
    project.Project().m_SysParam.m_StartFrame = 2;
    CHMIFrame& one = project.AddFrame(1, 3, 2);
    project.Add(one, DotText("ONE"), 0, 0);
    CHMIFrame& two = project.AddFrame(2, 1, 3);
    project.Add(two, DotText("TWO"), 0, 0);
    CHMIFrame& three = project.AddFrame(3, 2, 1);
    project.Add(three, DotText("THREE"), 0, 0);

    Panel run(project.Compile());
    ASSERT_EQ(run.loaded, RtLoadResult::kLoaded);
    EXPECT_EQ(run.runtime.Screen().FrameNumber(), 2u);
    const std::string second = LcdArt(run.runtime.Lcd(), 32, 8);
    run.Tap(3);
    EXPECT_EQ(run.runtime.Screen().FrameNumber(), 3u);
    run.Tap(3);
    EXPECT_EQ(run.runtime.Screen().FrameNumber(), 1u);
    run.Tap(2);
    EXPECT_EQ(run.runtime.Screen().FrameNumber(), 3u);
    run.Tap(2);
    EXPECT_EQ(run.runtime.Screen().FrameNumber(), 2u);
    // Back on frame 2 the dots must equal those of the first visit, so nothing of frames 1 and 3
    // may remain.
    EXPECT_EQ(LcdArt(run.runtime.Lcd(), 32, 8), second);
    run.runtime.WindowManager().PostJump(kEventJump, 1);
    run.runtime.Step();
    EXPECT_EQ(run.runtime.Screen().FrameNumber(), 1u);
    EXPECT_NE(LcdArt(run.runtime.Lcd(), 32, 8), second);
}

// A bar (LW 10, 0 to 100), an ASCII string of four characters in the 8-dot
// font (LW 20 and 21) and a trend of 20 points sampled every tick (LW 30,
// 0 to 100) on the panel's registers.
TEST(DesignerImage, BarAsciiStringAndTrend)
{
    DesignerProject project;
    CHMIFrame& frame = project.AddFrame(1, 1, 1);
    auto* bar = new CBarGE;
    bar->m_Addr.m_WordAddr = 10;
    bar->m_FullScale = 100;
    bar->SetWidth(6);
    bar->SetHeight(20);
    project.Add(frame, bar, 2, 2);
    auto* ascii = new CAsciiGE;
    ascii->m_Addr.m_WordAddr = 20;
    // Two words hold the four characters, two in each.
    ascii->m_Addr.m_Length = 2;
    ascii->SetCharCount(4);
    ascii->SetFontSize(0);
    project.Add(frame, ascii, 12, 2);
    auto* trend = new CTrendGE;
    trend->m_Addr.m_WordAddr = 30;
    trend->m_FullScale = 100;
    trend->m_Period = 1;
    trend->SetWidth(40);
    trend->SetHeight(20);
    project.Add(frame, trend, 44, 2);

    Panel run(project.Compile());
    ASSERT_EQ(run.loaded, RtLoadResult::kLoaded);
    run.runtime.Registers().SetWord(10, 50);
    // The low byte comes first: 0x4F is "O", 0x4B is "K".
    run.runtime.Registers().SetWord(20, 0x4B4F);  // "OK"
    run.runtime.Registers().SetWord(21, 0x0021);  // "!" and a zero byte
    // 25 samples of a saw tooth: more than the 20 points, so the curve has
    // scrolled and its newest point lies on the trend's last column
    for (int tick = 0; tick < 25; ++tick) {
        // The values run 0, 25, 50, 75, 100 and start again, five whole teeth in 25 ticks. The
        // register is set before the tick that samples it.
        run.runtime.Registers().SetWord(30, int16_t(tick % 5 * 25));
        run.runtime.AdvanceTicks();
        run.runtime.Step();
    }
    run.runtime.Step();
    EXPECT_EQ(LcdArt(run.runtime.Lcd(), 96, 24), Golden("bar_ascii_trend.txt"));
}

} // namespace
