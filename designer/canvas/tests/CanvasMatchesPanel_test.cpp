// What the canvas shows is what the panel shows: a frame drawn on the canvas
// and the same frame compiled and run in the simulator's runtime give the
// same dots.
#include "CByteArray.h"
#include "CDynamicText.h"
#include "CImageBuilder.h"
#include "CLedGE.h"
#include "CPictureGE.h"
#include "CSingleColorBitmapLibItem.h"
#include "CStaticText.h"
#include "CanvasFixture.h"
#include "ColorRef.h"
#include "RtHost.h"
#include "RtRuntime.h"

namespace {

// A host that does nothing and never waits. Its clock stands still and it runs no port threads, so
// what the runtime draws does not depend on when or how fast the test runs.
struct QuietHost : IRtHost {
    void Beep() override {}
    void RequestRepaint() override {}
    void Sleep(uint32_t) override {}
    std::time_t Now() override { return 1700000000; }
    bool RunsPortThreads() const override { return false; }
};

class CanvasMatchesPanel : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        // The label switch is a global that other tests share, so its value is kept here and put
        // back in TearDown. Labels are turned off for the comparison with the panel.
        m_Labels = g_ShowElementLabels;
        g_ShowElementLabels = 0;
    }
    void TearDown() override
    {
        g_ShowElementLabels = m_Labels;
        CanvasFixture::TearDown();
    }

    // Positions the element before handing it to the document and returns the same pointer, so a
    // test can go on editing it. The tests do not delete it afterwards.
    template <class T> T* Add(T* a_pElement, int a_Left, int a_Top)
    {
        a_pElement->SetLeft(a_Left);
        a_pElement->SetTop(a_Top);
        m_Doc.AddElement(a_pElement);
        return a_pElement;
    }

    // Turns rows of text into a one-colour library item and returns its id for SetLibItemId. The
    // width comes from the first row, so no later row may be longer: its dots would run into the
    // next row's bytes or past the end.
    quint32 AddPicture(const QStringList& a_Art)
    {
        auto* item = new CSingleColorBitmapLibItem;
        item->m_Width = quint32(a_Art[0].size());
        item->m_Height = quint32(a_Art.size());
        // Whole bytes per row, rounded up: 8 dots need 1 byte, 9 need 2.
        const int stride = int(item->m_Width + 7) / 8;
        QByteArray rows(stride * int(a_Art.size()), '\0');
        for (int y = 0; y < a_Art.size(); ++y) {
            for (int x = 0; x < a_Art[y].size(); ++x) {
                // The leftmost dot is the lowest bit of its byte: "..####.." sets bits 2 to 5,
                // which is 0x3C.
                if (a_Art[y][x] == u'#')
                    rows[y * stride + x / 8] = char(rows[y * stride + x / 8] | (1 << (x % 8)));
            }
        }
        item->m_Rows = CByteArray(rows);
        return m_Doc.GetProject()->m_BitmapLib.AddItem(item);
    }

    // Each dot as '#' (ink) or '.', one line per row; the canvas's dot is
    // read at its lower right pixel, clear of the background's grid.
    std::string CanvasDots()
    {
        // grab() paints the widget at once, so the picture shows the present state without waiting
        // for a paint event.
        const QImage picture = m_pCanvas->grab().toImage();
        const QRgb ink = RgbFromColorRef(kLcdInkColorRef);
        std::string art;
        for (int y = 0; y < 64; ++y) {
            // A dot is 2 x 2 pixels on the canvas, so dot (0, 0) is read at pixel (1, 1) and dot
            // (191, 63) at (383, 127). The mask leaves the alpha byte out of the comparison.
            for (int x = 0; x < 192; ++x)
                art += (picture.pixel(2 * x + 1, 2 * y + 1) & 0xFFFFFF) == (ink & 0xFFFFFF) ? '#' : '.';
            art += '\n';
        }
        return art;
    }

    // Takes the project the whole way a device would: it is compiled to an image, loaded into the
    // runtime, and run for one step, after which the LCD is read. The text has the same layout as
    // that of CanvasDots, so the two can be compared directly.
    std::string PanelDots()
    {
        CByteArray image;
        CImageBuilder().Build(*m_Doc.GetProject(), image);
        QuietHost host;
        CRtRuntime runtime(host);
        // The runtime gets a raw pointer into these bytes, so they are kept in a named variable
        // and not in a temporary.
        const QByteArray bytes = image.Bytes();
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns a string.
        EXPECT_EQ(runtime.LoadImageBytes(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())),
                  RtLoadResult::kLoaded);
        runtime.Start(192, 64);
        runtime.Step();
        std::string art;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 192; ++x)
                art += runtime.Lcd().GetPixel(x, y) ? '#' : '.';
            art += '\n';
        }
        return art;
    }

    int m_Labels = 1;
};

TEST_F(CanvasMatchesPanel, LampTextsDynamicTextsAndPicture)
{
    auto* lamp = new CLedGE;
    lamp->SetSize(1);
    Add(lamp, 2, 2);
    auto* dotText = new CStaticText;
    dotText->SetFontSize(0);
    dotText->SetText(QStringLiteral("KM510 OK"));
    Add(dotText, 20, 4);
    auto* songti = new CStaticText;
    songti->SetFontName(QStringLiteral("宋体"));
    // This text uses the named font, the reversed one below the built-in font, so both ways of
    // drawing a static text are compared.
    songti->SetUseBuiltinFont(0);
    songti->SetFontSize(2);
    songti->SetText(QStringLiteral("中文Ab"));
    Add(songti, 20, 24);
    auto* reversed = new CStaticText;
    reversed->SetFontSize(1);
    reversed->SetUseBuiltinFont(1);
    reversed->SetText(QStringLiteral("REV"));
    reversed->SetReverse(1);
    Add(reversed, 100, 44);
    auto* picture = new CPictureGE;
    // The picture must be in the library first, since the element refers to it by the id that
    // AddPicture returns. Its width and height are set by hand to match the 8 x 8 art.
    picture->SetLibItemId(AddPicture({"..####..", ".#....#.", "#.#..#.#", "#......#", "#.#..#.#", "#..##..#",
                                      ".#....#.", "..####.."}));
    picture->SetWidth(8);
    picture->SetHeight(8);
    Add(picture, 150, 10);
    // The register (0 at start) picks state 1; the element is as wide as the
    // longer state 2, and the shown text is centred by its own width.
    auto* dynamic = new CDynamicText;
    dynamic->SetFontName(QStringLiteral("宋体"));
    dynamic->SetFontSize(1);
    dynamic->SetAlign(CDynamicText::AlignCentre);
    dynamic->GetState(1).SetValueText(QStringLiteral("0"));
    dynamic->GetState(1).SetDisplayText(QStringLiteral("开"));
    dynamic->GetState(2).SetValueText(QStringLiteral("1"));
    dynamic->GetState(2).SetDisplayText(QStringLiteral("Stopped"));
    // The size depends on the font and on the texts of the states, so it is worked out only after
    // all of them are set.
    dynamic->RecalcSize();
    Add(dynamic, 120, 28);
    auto* reversedDynamic = new CDynamicText;
    reversedDynamic->SetFontSize(0);
    // The shown "ON" is shorter than "OFF!", which sets the width, so right alignment leaves free
    // dots on the left. With reverse on, those have to match too.
    reversedDynamic->SetAlign(CDynamicText::AlignRight);
    reversedDynamic->SetReverse(1);
    reversedDynamic->GetState(1).SetValueText(QStringLiteral("0"));
    reversedDynamic->GetState(1).SetDisplayText(QStringLiteral("ON"));
    reversedDynamic->GetState(2).SetValueText(QStringLiteral("1"));
    reversedDynamic->GetState(2).SetDisplayText(QStringLiteral("OFF!"));
    reversedDynamic->RecalcSize();
    Add(reversedDynamic, 150, 50);

    const std::string panel = PanelDots();
    // Two blank screens would also be equal, so the panel must show at least one dot before the
    // comparison means anything.
    EXPECT_NE(panel.find('#'), std::string::npos) << "the panel shows something";
    EXPECT_EQ(CanvasDots(), panel);
}

// The canvas keeps its drawn elements while outlines move; every edit still
// shows at once.
TEST_F(CanvasMatchesPanel, EditsShowAtOnce)
{
    auto* text = new CStaticText;
    text->SetFontSize(0);
    text->SetText(QStringLiteral("ONE"));
    Add(text, 8, 8);
    Add(new CLedGE, 60, 20);
    // This first grab also makes the canvas draw its elements before any edit, so a drawing kept
    // too long would show up in the comparisons below.
    EXPECT_EQ(CanvasDots(), PanelDots());

    Drag(10, 10, 30, 30); // the text, 20 dots down and right
    Key(Qt::Key_Left);
    // The drag takes the text from 8 to 28, and the arrow key takes it one dot back.
    EXPECT_EQ(text->GetLeft(), 27);
    // Selection marks exist only on the canvas and would spoil the comparison with the panel.
    m_pCanvas->DeselectAll(false);
    EXPECT_EQ(CanvasDots(), PanelDots());

    text->SetText(QStringLiteral("TWO"));
    // The text was changed directly on the element, behind the canvas's back, so the canvas has to
    // be told to draw it again.
    m_pCanvas->InvalidateElement(text);
    EXPECT_EQ(CanvasDots(), PanelDots());
}

} // namespace
