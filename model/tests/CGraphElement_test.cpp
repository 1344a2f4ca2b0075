/*
 * Checks what the base of the graphic elements does: naming, hit test, copying, the project-file
 * record, the compiled rectangle bytes and drawing on an in-memory canvas. Image work is diverted
 * to a fake that notes each request as text and answers with a rising number, so a test sees both
 * what was asked and whether the answer came back. The fake is bound through a global pointer for
 * the life of a scope object. Messages are collected by LibraryFixture where a test expects or
 * rules them out.
 */
#include "CArchive.h"
#include "CArchiveException.h"
#include "CByteArray.h"
#include "CGraphElement.h"
#include "ColorRef.h"
#include "Coordinates.h"
#include "IImageResources.h"
#include "LibraryFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <limits>

namespace {

// Right and bottom lie one past the last dot: left 10 and width 5 cover dots 10 to 14 and give
// right = 15.
CGraphElement MakeElement(int a_Left, int a_Top, int a_Width, int a_Height)
{
    CGraphElement element;
    element.SetRect(CRect{a_Left, a_Top, a_Left + a_Width, a_Top + a_Height});
    return element;
}

// Records what the element base asks of the image resources.
class FakeResources : public IImageResources
{
public:
    // The wording of these entries is compared literally by the tests, so a changed format here
    // needs the same change in their expectations. Nothing is written to the byte array.
    quint32 CompileBitmapFile(CByteArray&, const QString& a_Path) override { return Call("bitmap " + a_Path); }
    quint32 CompileBitmapFileAsChar(CByteArray&, const QString& a_Path) override { return Call("char " + a_Path); }
    quint32 CompileFontChar(CByteArray&, QChar a_Char, const QString& a_Face, int a_Size, int a_Kind) override
    {
        return Call(QStringLiteral("glyph %1 %2 %3 %4").arg(a_Char).arg(a_Face).arg(a_Size).arg(a_Kind));
    }
    quint32 CompileFontText(CByteArray&, const QString& a_Text, const QString& a_Face, int a_Size, int a_Kind) override
    {
        return Call(QStringLiteral("text %1 %2 %3 %4").arg(a_Text, a_Face).arg(a_Size).arg(a_Kind));
    }
    quint32 CompileFontTextTable(CByteArray&, const QString& a_Text, const QString& a_Face, int a_Size,
                                 int a_Kind) override
    {
        return Call(QStringLiteral("table %1 %2 %3 %4").arg(a_Text, a_Face).arg(a_Size).arg(a_Kind));
    }
    bool LoadSingleColorBitmap(const QString& a_Path, quint16&, quint16&, QByteArray&) override
    {
        // Call gives at least 100, so loading always succeeds here; width, height and rows stay
        // untouched.
        return Call("load " + a_Path) != 0;
    }
    bool DrawFontText(QPainter&, const QPoint& a_TopLeft, const QString& a_Text, const QString& a_Face,
                      int a_Height, const QColor& a_Colour) override
    {
        Call(QStringLiteral("draw %1 at %2,%3 in %4 %5 colour %6")
                 .arg(a_Text)
                 .arg(a_TopLeft.x())
                 .arg(a_TopLeft.y())
                 .arg(a_Face)
                 .arg(a_Height)
                 .arg(a_Colour.name()));
        return true;
    }

    QStringList m_Calls;

private:
    // Answers 100 times the number of calls so far: 100, 200, 300. Each call of one fake has its
    // own value, so a result taken from the wrong call shows up.
    quint32 Call(const QString& a_What)
    {
        m_Calls.append(a_What);
        return quint32(m_Calls.size()) * 100;
    }
};

// Binds the fake for one scope. While it lives, the element's helpers reach m_Fake through the
// global pointer; afterwards the earlier binding is back.
class BoundResources
{
public:
    BoundResources() { SetImageResources(&m_Fake); }
    // The body runs before the members are destroyed, so the global pointer is moved away from
    // m_Fake while that still exists.
    ~BoundResources() { SetImageResources(m_Previous); }
    FakeResources m_Fake;

private:
    // Read during member initialisation, before the constructor body binds the fake, so it holds
    // the earlier binding.
    IImageResources* m_Previous = GetImageResources();
};

QImage Canvas(int a_Width, int a_Height)
{
    QImage image(a_Width, a_Height, QImage::Format_RGB32);
    // A new QImage has undefined contents; white gives a known colour to the pixels that nothing
    // draws on.
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(CGraphElement, NewElementIsUnnumberedAndNamedByTypeAndNumber)
{
    CGraphElement element;
    // 0xFFFF stands for "no number", both for the element itself and for its place in the focus
    // order.
    EXPECT_EQ(element.GetID(), 0xFFFF);
    EXPECT_EQ(element.GetFocusNumber(), 0xFFFFu);
    EXPECT_EQ(element.GetName(), QString());
    element.SetType(ElementRegister);
    element.SetID(12);
    EXPECT_EQ(element.GetName(), QStringLiteral("REG12"));
    EXPECT_EQ(ElementNamePrefix(ElementCache), QStringLiteral("CACHE"));
}

TEST(CGraphElement, HitTestGrowsTheRectangleByOneDotExceptRightAndBottom)
{
    const CGraphElement element = MakeElement(10, 10, 5, 5);
    struct Case { int x, y; bool hit; };
    // The element covers dots 10 to 14 and its exclusive edge is 15. Hits run from 9 to 15 in both
    // directions; 8 and 16 miss.
    const Case cases[] = {{9, 9, true},    {15, 15, true},  {12, 12, true}, {9, 15, true},
                          {15, 9, true},   {16, 12, false}, {8, 10, false}, {12, 16, false},
                          {12, 8, false},  {16, 16, false}};
    for (const Case& c : cases)
        EXPECT_EQ(element.HitTest(QPoint(c.x, c.y)), c.hit) << c.x << "," << c.y;
}

TEST(CGraphElement, BaseHasNoResizeHandles)
{
    CGraphElement element = MakeElement(0, 0, 10, 10);
    EXPECT_EQ(element.HitTestHandle(QPoint(5, 0)), 0);
    EXPECT_EQ(element.GetActiveHandle(), 0);
    // The base ignores the handle and the point, so the rectangle has to stay as it was.
    element.ResizeByHandle(2, QPoint(4, 4));
    EXPECT_EQ(element.GetRect(), (CRect{0, 0, 10, 10}));
}

TEST(CGraphElement, CopyFromLeavesNumberFocusAndSelection)
{
    CGraphElement source = MakeElement(1, 2, 3, 4);
    source.SetType(ElementBar);
    source.SetID(7);
    // Each field gets a value unlike that of a new element, so copied fields can be told from
    // those left alone.
    source.m_Attr1 = 11;
    source.m_Attr2 = 22;
    source.m_DoubleSize = 1;
    source.SetReverse(1);
    source.SetFocusNumber(3);
    source.m_Selected = 1;
    CGraphElement copy;
    copy.CopyFrom(source);
    // The name is taken over as text, so it says 7 although the copy itself remains unnumbered.
    EXPECT_EQ(copy.GetName(), QStringLiteral("BAR7"));
    EXPECT_EQ(copy.GetRect(), source.GetRect());
    EXPECT_EQ(copy.GetType(), quint32(ElementBar));
    EXPECT_EQ(copy.m_Attr1, 11u);
    EXPECT_EQ(copy.m_Attr2, 22u);
    EXPECT_EQ(copy.m_DoubleSize, 1u);
    EXPECT_EQ(copy.IsReverse(), 1u);
    EXPECT_EQ(copy.GetID(), 0xFFFF);
    EXPECT_EQ(copy.GetFocusNumber(), kNoFocus);
    EXPECT_EQ(copy.m_Selected, 0u);
}

TEST(CGraphElement, RecordHasTheBaseFieldsInFileOrder)
{
    CGraphElement element = MakeElement(-2, 3, 40, 16);
    element.SetType(ElementStaticText);
    element.SetID(5);
    element.m_Attr1 = 0x11;
    element.m_Attr2 = 0x22;
    element.SetReverse(1);
    element.SetFocusNumber(4);
    element.m_Selected = 1;
    const QByteArray bytes = StoreArchive([&](CArchive& ar) { element.Serialize(ar); });
    // After version and name come the 16-bit number and m_Attr2 before m_Attr1. Height 16 (10 hex)
    // stands before width 40 (28 hex), and left -2, top 3 and focus number 4 end the record. The
    // selection is set on the element but has no field, which is why it reads back as 0.
    EXPECT_EQ(bytes.toHex(), QByteArray("01000000"
                                        "fffeff03" "530054003500"  // "ST5"
                                        "0500" "22000000" "11000000" "00000000" "01000000"
                                        "10000000" "28000000" "02000000" "feffffff" "03000000" "04000000"));
    // Read back, a left edge before dot 0 lies on no panel: the record is refused.
    CGraphElement refused;
    EXPECT_THROW(LoadArchive(bytes, [&](CArchive& ar) { refused.Serialize(ar); }), CArchiveException);

    // Only the left edge changes, to a dot on the panel; the otherwise equal record then loads.
    element.SetLeft(2);
    CGraphElement read;
    LoadArchive(StoreArchive([&](CArchive& ar) { element.Serialize(ar); }),
                [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetName(), QStringLiteral("ST5"));
    EXPECT_EQ(read.GetID(), 5);
    EXPECT_EQ(read.GetRect(), element.GetRect());
    EXPECT_EQ(read.GetType(), quint32(ElementStaticText));
    EXPECT_EQ(read.m_Attr1, 0x11u);
    EXPECT_EQ(read.m_Attr2, 0x22u);
    EXPECT_EQ(read.IsReverse(), 1u);
    EXPECT_EQ(read.GetFocusNumber(), 4u);
    EXPECT_EQ(read.m_Selected, 0u);
}

// Rectangle bytes are inclusive dots in single bytes: what lies outside dots
// 0..255 is cut (with a message), and an empty size still gives right >= left.
TEST(CGraphElement, RectangleBytesStayInsideTheDotRange)
{
    struct Case { int left, top, width, height; const char* bytes; bool cut; };
    // Right and bottom are start + size - 1: 10 + 20 - 1 = 29 = 1d. 250 + 10 - 1 = 259 is cut to
    // ff. A left of -3 becomes 00 while the right edge keeps its place, -3 + 4 - 1 = 0. With width
    // 0 the right edge would be 6 and is raised to the left edge, 7.
    const Case cases[] = {
        {10, 2, 20, 8, "0a021d09", false},   {0, 0, 256, 64, "0000ff3f", false},
        {250, 0, 10, 1, "fa00ff00", true},   {-3, 5, 4, 4, "00050008", true},
        {300, 300, 5, 5, "ffffffff", true},  {7, 7, 0, 0, "07070707", false},
        {7, 7, -4, 2, "07070708", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Declared inside the loop, so each case sees only its own messages.
        LibraryFixture messages;
        CGraphElement element = MakeElement(c.left, c.top, c.width, c.height);
        element.SetName(QStringLiteral("LED3"));
        CByteArray image;
        element.CompileRect(image);
        EXPECT_EQ(image.Bytes().toHex(), QByteArray(c.bytes));
        const QStringList expected{QStringLiteral("[CGraphElement::CompileRect]LED3 reaches beyond dot 255; its rectangle is cut")};
        EXPECT_EQ(messages.Messages(), c.cut ? expected : QStringList());
    }
}

// Geometry set outside the panel range (unchecked setters, damaged records):
// every rectangle routine gives a defined answer, ends stopping at the range
// of int; UBSan fails the test on an overflow.
TEST(CGraphElement, ExtremeGeometryNeverOverflows)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case { int left, top, width, height; CRect rect, view; const char* bytes; };
    // kMin + kMax is -1, hence the right edges of the last two cases. The view's right edge
    // matches the limited doubled left plus the limited doubled width: in the third case that is
    // kMin + kMax = -1, where doubling the panel's right edge would give -2.
    const Case cases[] = {
        {kMax, kMax, kMax, kMax, {kMax, kMax, kMax, kMax}, {kMax, kMax, kMax, kMax}, "ffffffff"},
        {kMin, kMin, kMin, kMin, {kMin, kMin, kMin, kMin}, {kMin, kMin, kMin, kMin}, "00000000"},
        {kMin, 0, kMax, 1, {kMin, 0, -1, 1}, {kMin, 0, -1, 2}, "00000000"},
        {kMax, 3, kMin, 2, {kMax, 3, -1, 5}, {kMax, 6, -1, 10}, "ff03ff04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        LibraryFixture messages;
        CGraphElement element;
        // The setters are used one by one because MakeElement adds left and width in plain int,
        // which would itself overflow with these values.
        element.SetLeft(c.left);
        element.SetTop(c.top);
        element.SetWidth(c.width);
        element.SetHeight(c.height);
        EXPECT_EQ(element.GetRect(), c.rect);
        EXPECT_EQ(element.GetDisplayRect(), c.view);
        CByteArray image;
        element.CompileRect(image);
        EXPECT_EQ(image.Bytes().toHex(), QByteArray(c.bytes));
        // The result does not matter; the call is there so that the sanitizer sees its arithmetic.
        element.HitTest(QPoint(kMax, kMin));
        EXPECT_FALSE(element.HasPanelGeometry());
    }
    // The true width is 2^32 - 1, which no int can hold, so it stops at kMax; the reversed
    // rectangle stops at kMin.
    EXPECT_EQ((CRect{kMin, kMin, kMax, kMax}.Width()), kMax);
    EXPECT_EQ((CRect{kMax, kMax, kMin, kMin}.Height()), kMin);
    EXPECT_EQ(RectToView(CRect{0, 0, kMax, kMax}), (CRect{0, 0, kMax, kMax}));
    EXPECT_EQ(RectToPanel(CRect{kMin, kMin, kMax, kMax}), (CRect{-(kMax / 2), -(kMax / 2), 1, 1}));
    EXPECT_EQ(RoundHalfUp(1e300), kMax);
    EXPECT_EQ(RoundHalfUp(-1e300), kMin);
    // NaN has no nearest integer, and converting it to int directly is undefined in C++; 0 is the
    // agreed answer.
    EXPECT_EQ(RoundHalfUp(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(PointTimes4(QPoint(kMax, kMin)), QPoint(kMax, kMin));
}

TEST(CGraphElement, CompileHelpersGoThroughTheBoundResources)
{
    CGraphElement element;
    CByteArray image;
    quint16 width = 0;
    quint16 height = 0;
    QByteArray rows;
    {
        // The inner block ends the binding, because the checks after it need a state without
        // resources.
        BoundResources bound;
        EXPECT_EQ(element.CompileFontText(image, "AB", "F", 16, kFontKindWindows), 100u);
        EXPECT_EQ(element.CompileFontTextTable(image, "AB", "F", 12, kFontKindBuiltin), 200u);
        EXPECT_EQ(element.CompileFontChar(image, QChar('A'), "F", 8, kFontKindBuiltin), 300u);
        EXPECT_EQ(element.CompileBitmapFile(image, "a.bmp"), 400u);
        EXPECT_EQ(element.CompileBitmapFileAsChar(image, "b.bmp"), 500u);
        EXPECT_TRUE(element.LoadSingleColorBitmap("c.bmp", width, height, rows));
        // The entries stand in call order. The last number of the font entries is the font kind, 1
        // for Windows and 2 for built-in.
        EXPECT_EQ(bound.m_Fake.m_Calls, (QStringList{"text AB F 16 1", "table AB F 12 2", "glyph A F 8 2",
                                                     "bitmap a.bmp", "char b.bmp", "load c.bmp"}));
    }
    // Without the element library nothing is compiled.
    EXPECT_EQ(element.CompileFontText(image, "AB", "F", 16, kFontKindWindows), 0u);
    EXPECT_FALSE(element.LoadSingleColorBitmap("c.bmp", width, height, rows));
    // The fake wrote no bytes either, so an empty image shows that the base's own Compile adds
    // nothing.
    element.Compile(image);
    EXPECT_TRUE(image.IsEmpty());
}

TEST(CGraphElement, ColorRefsAreRedInTheLowByte)
{
    // A COLORREF keeps red in its low byte and blue in its third, while QColor takes red first.
    // The label colour 255, 204, 0 is therefore 0x00CCFF as a number.
    EXPECT_EQ(ColorFromColorRef(kLcdBackgroundColorRef), QColor(0x54, 0xBC, 0x0D));
    EXPECT_EQ(ColorFromColorRef(kLcdInkColorRef), QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(ColorFromColorRef(kLabelColorRef), QColor(255, 204, 0));
    EXPECT_EQ(ColorFromColorRef(kFocusFrameColorRef), QColor(128, 0, 128));
}

TEST(CGraphElement, MonochromeBitmapIsStretchedInLcdColours)
{
    QImage bitmap(2, 1, QImage::Format_Mono);
    // Black and white are the bitmap's own colours; drawing has to replace them by the LCD ink and
    // background.
    bitmap.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    bitmap.setPixel(0, 0, 1);  // a 1 bit: background
    bitmap.setPixel(1, 0, 0);  // a 0 bit: ink
    QImage canvas = Canvas(6, 3);
    {
        // The painter lives in its own block so that painting has ended before pixels are read
        // from the canvas.
        QPainter painter(&canvas);
        // The target is 4 pixels wide and 2 high, so each bitmap pixel fills two columns: 1 and 2
        // from the first, 3 and 4 from the second.
        CGraphElement().DrawBitmapInRect(painter, bitmap, CRect{1, 1, 5, 3});
    }
    const QRgb background = RgbFromColorRef(kLcdBackgroundColorRef);
    const QRgb ink = RgbFromColorRef(kLcdInkColorRef);
    for (int y = 1; y < 3; ++y) {
        EXPECT_EQ(canvas.pixel(1, y), background);
        EXPECT_EQ(canvas.pixel(2, y), background);
        EXPECT_EQ(canvas.pixel(3, y), ink);
        EXPECT_EQ(canvas.pixel(4, y), ink);
    }
    // Pixels just outside the target must still be white.
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(5, 2), qRgb(255, 255, 255));
}

TEST(CGraphElement, MissingBitmapFileDrawsNothing)
{
    QImage canvas = Canvas(8, 8);
    // QImage copies share their data until one is written to, so this keeps the blank picture even
    // if the canvas is drawn on.
    const QImage before = canvas;
    {
        QPainter painter(&canvas);
        CGraphElement element = MakeElement(0, 0, 4, 4);
        element.DrawBitmapFile(painter, QStringLiteral("/nonexistent/picture.bmp"));
        // A folder and a FIFO are no pictures: reading the FIFO would wait
        // for a writer for ever.
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("picture.bmp"));
        // mkfifo is a POSIX call. If the element opened the FIFO for reading, the test would hang
        // here rather than fail.
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        element.DrawBitmapFile(painter, fifo);
        element.DrawBitmapFile(painter, dir.path());
    }
    EXPECT_EQ(canvas, before);
}

// The frames run through the corners of the display rectangle (2 pixels a
// dot), in light grey for the selection and purple for the focus, dotted.
TEST(CGraphElement, SelectionAndFocusFramesOutlineTheDisplayRectangle)
{
    // Both frames share one check; the member pointer selects the routine and the colour goes with
    // it.
    struct Case { void (CGraphElement::*draw)(QPainter&); quint32 colour; };
    for (const Case& c : {Case{&CGraphElement::DrawSelectFrame, kSelectFrameColorRef},
                          Case{&CGraphElement::DrawFocusFrame, kFocusFrameColorRef}}) {
        QImage canvas = Canvas(30, 30);
        {
            QPainter painter(&canvas);
            // Doubled, the edges are 2 x 2 = 4 and (2 + 5) x 2 = 14 across, 3 x 2 = 6 and (3 + 4)
            // x 2 = 14 down.
            CGraphElement element = MakeElement(2, 3, 5, 4);  // pixels 4..14 x 6..14
            (element.*c.draw)(painter);
        }
        int onOutline = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                const bool outline = ((x == 4 || x == 14) && y >= 6 && y <= 14) || ((y == 6 || y == 14) && x >= 4 && x <= 14);
                const QRgb pixel = canvas.pixel(x, y);
                // Only frame-coloured pixels on the outline are counted. Gaps between the dots
                // fall through to the check for white, and so does a wrong colour on the outline,
                // which then fails.
                if (outline && pixel == RgbFromColorRef(c.colour)) {
                    ++onOutline;
                    continue;
                }
                EXPECT_EQ(pixel, qRgb(255, 255, 255)) << x << "," << y;
            }
        }
        EXPECT_GT(onOutline, 10);
        EXPECT_LT(onOutline, 40);  // dotted, not solid (40 pixels)
    }
}

TEST(CGraphElement, NameLabelFollowsTheLabelSwitch)
{
    BoundResources bound;
    // The canvas may be smaller than the element's position, because the label goes to the fake,
    // which only notes the request.
    QImage canvas = Canvas(4, 4);
    QPainter painter(&canvas);
    CGraphElement element = MakeElement(5, 20, 4, 4);
    element.SetName(QStringLiteral("LED1"));
    // The switch is global, so it is put back at the end. The checks in between are EXPECTs, which
    // do not leave the test early.
    const int saved = g_ShowElementLabels;

    g_ShowElementLabels = 0;
    element.Draw(painter);
    element.DrawSelectFrame(painter);
    EXPECT_TRUE(bound.m_Fake.m_Calls.isEmpty());

    g_ShowElementLabels = 1;
    element.Draw(painter);
    // The label starts at x = 5 x 2 = 10 and y = 20 x 2 - 18 = 22, one label height of 18 above
    // the element. The selection frame adds no call of its own.
    EXPECT_EQ(bound.m_Fake.m_Calls, QStringList{"draw LED1 at 10,22 in MS Sans Serif 18 colour #ffcc00"});
    g_ShowElementLabels = saved;
}
