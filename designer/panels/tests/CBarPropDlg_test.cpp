/*
 * Plays a user's choices and key entries on a bar's property panel and checks that the bar's
 * fields, its compiled rectangle and the panel's own widgets agree afterwards. The fixture holds
 * one bar and a bench that hosts the panel; a test writes the bar's fields first and then calls
 * Bind, which hands the bar to the panel and forgets the window messages recorded so far. The
 * scale and direction tables run on that one bar, so a row starts from what the row before it left
 * and cannot be moved freely.
 */
#include "CAddrPropDlg.h"
#include "CBarGE.h"
#include "CBarPropDlg.h"
#include "CNumEdit.h"
#include "CPositionPropDlg.h"
#include "CRegisterEdit.h"
#include "CSizePropDlg.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include <functional>

namespace {

class BarPropDlgTest : public ::testing::Test
{
protected:
    BarPropDlgTest()
    {
        m_pPanel = new CBarPropDlg;
        m_Bench.Host(m_pPanel);
        m_Bar.SetRect(CRect{10, 2, 30, 62});  // 20 x 60
    }

    // Fields written directly on m_Bar are followed by a call here before the panel is used. The
    // reset comes last, so messages caused by binding are not counted as the user's.
    void Bind()
    {
        m_pPanel->SetElement(&m_Bar);
        m_Bench.m_Windows.Reset();
    }

    QStringList WidthItems() const
    {
        QStringList items;
        for (int i = 0; i < m_pPanel->WidthCombo()->count(); ++i)
            items << m_pPanel->WidthCombo()->itemText(i);
        return items;
    }

    // What the panels edit outlives them.
    CBarGE m_Bar;
    // Members are destroyed in reverse order of declaration, so the bench has to stay below m_Bar.
    CPanelTestBench m_Bench;
    CBarPropDlg* m_pPanel = nullptr;
};

TEST_F(BarPropDlgTest, ScaleValuesStayWithinWhatTheTypeHolds)
{
    m_Bar.m_ZeroScale = -50;
    Bind();
    EXPECT_EQ(m_pPanel->FullScaleEdit()->text(), "999");
    EXPECT_EQ(m_pPanel->ZeroScaleEdit()->text(), "-50");
    ChooseEntry(m_pPanel->WidthCombo(), "双字");
    // The stored width is 0 for one word, 1 for a double word and 2 for four words.
    EXPECT_EQ(m_Bar.m_DataWidth, 1u);
    EXPECT_EQ(m_Bar.m_FullScale, 999);
    ChooseEntry(m_pPanel->TypeCombo(), "十进制无符号数");
    EXPECT_EQ(m_Bar.m_FullScale, 999) << "999 fits an unsigned range";
    EXPECT_EQ(m_Bar.m_ZeroScale, 0) << "a negative zero scale rises to 0";
    EXPECT_EQ(m_pPanel->ZeroScaleEdit()->text(), "0");

    // The type is still unsigned from the step above. 70000 fits two words but not one, so
    // choosing one word lowers it to 65535, and the signed type then lowers that to 32767.
    m_Bar.m_FullScale = 70000;
    m_Bar.m_DataWidth = 1;
    Bind();
    ChooseEntry(m_pPanel->WidthCombo(), "单字");
    EXPECT_EQ(m_Bar.m_FullScale, 65535) << "a full scale beyond one unsigned word becomes its highest";
    EXPECT_EQ(m_pPanel->FullScaleEdit()->text(), "65535");
    ChooseEntry(m_pPanel->TypeCombo(), "十进制有符号数");
    EXPECT_EQ(m_Bar.m_FullScale, 32767);
}

// Each entry is left with Tab; a refused one puts the previous text back.
TEST_F(BarPropDlgTest, ScaleEntriesOutsideTheirRangeRestoreTheOldText)
{
    // m_Shown is the field's text after Tab; m_Zero and m_FullScale are what the bar must hold
    // then, the end that was not typed included.
    struct Case
    {
        const char* m_Type;
        const char* m_Width;
        bool m_Full;
        const char* m_Typed;
        const char* m_Shown;
        double m_Zero;
        double m_FullScale;
    };
    // Rows build on each other. The first signed row finds 4294967295 left as full scale; choosing
    // signed and one word lowers it to 32767 before 32768 is typed, so 32767 is the text that
    // comes back.
    const Case cases[] = {
        {"十进制无符号数", "单字", true, "65536", "999", 0, 999},  // above one unsigned word
        {"十进制无符号数", "单字", true, "65535", "65535", 0, 65535},
        {"十进制无符号数", "单字", false, "-1", "0", 0, 65535},   // below 0
        {"十进制无符号数", "双字", true, "4294967295", "4294967295", 0, 4294967295.0},
        {"十进制无符号数", "双字", true, "4294967296", "4294967295", 0, 4294967295.0},
        {"十进制有符号数", "单字", true, "32768", "32767", 0, 32767},
        {"十进制有符号数", "单字", false, "-32768", "-32768", -32768, 32767},
        {"十进制有符号数", "单字", false, "-32769", "-32768", -32768, 32767},
        {"十进制有符号数", "双字", false, "-2147483648", "-2147483648", -2147483648.0, 32767},
        {"十进制有符号数", "双字", false, "40000", "-2147483648", -2147483648.0, 32767},  // above the full scale
        {"十进制有符号数", "双字", true, "-2147483649", "32767", -2147483648.0, 32767},   // below the zero scale
        {"十进制有符号数", "双字", false, "", "0", 0, 32767},                          // empty is 0
        {"十进制有符号数", "双字", false, "32767", "32767", 32767, 32767},              // a zero span stands
        {"单精度浮点", "双字", true, "340282346638528859811704183484516925440",
         "340282346638528859811704183484516925440", 32767, 3.4028234663852886e38},
        {"单精度浮点", "双字", true, "340282346638528859811704183484516925441000", "340282346638528859811704183484516925440",
         32767, 3.4028234663852886e38},
    };
    Bind();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_Type) + " " + c.m_Width + " " + c.m_Typed);
        ChooseEntry(m_pPanel->TypeCombo(), c.m_Type);
        // Single precision locks the width list, so for those rows the width column only states
        // what the panel has set by itself.
        if (m_pPanel->WidthCombo()->isEnabled())
            ChooseEntry(m_pPanel->WidthCombo(), c.m_Width);
        CRegisterEdit* edit = c.m_Full ? m_pPanel->FullScaleEdit() : m_pPanel->ZeroScaleEdit();
        TypeAndLeave(edit, c.m_Typed);
        EXPECT_EQ(edit->text(), c.m_Shown);
        EXPECT_EQ(m_Bar.m_ZeroScale, c.m_Zero);
        EXPECT_EQ(m_Bar.m_FullScale, c.m_FullScale);
    }
    // The type is still single precision here, and even so the point is dropped while the digits
    // around it stay.
    TypeInto(m_pPanel->FullScaleEdit(), "12.5");
    EXPECT_EQ(m_pPanel->FullScaleEdit()->text(), "125") << "the scale takes whole numbers only";
}

// The address length follows the width: 0 gives 1 word, 1 gives 2 and 2 gives 4. Both floating
// types fix the width and lock its list; leaving double precision for hex has to remove the third
// entry and fall back to one word.
TEST_F(BarPropDlgTest, DoublePrecisionOwnsTheFourWordWidth)
{
    Bind();
    ChooseEntry(m_pPanel->TypeCombo(), "双精度浮点");
    EXPECT_EQ(WidthItems(), (QStringList{"单字", "双字", "4WORD"}));
    EXPECT_EQ(m_pPanel->WidthCombo()->currentText(), "4WORD");
    EXPECT_FALSE(m_pPanel->WidthCombo()->isEnabled());
    EXPECT_EQ(m_Bar.m_DataWidth, 2u);
    EXPECT_EQ(m_Bar.m_Addr.m_Length, 4u);
    EXPECT_FALSE(m_pPanel->AddrDlg()->LengthCombo()->isEnabled());

    ChooseEntry(m_pPanel->TypeCombo(), "十六进制/BCD");
    EXPECT_EQ(WidthItems(), (QStringList{"单字", "双字"}));
    EXPECT_EQ(m_Bar.m_DataWidth, 0u);
    EXPECT_TRUE(m_pPanel->WidthCombo()->isEnabled());
    EXPECT_EQ(m_Bar.m_Addr.m_Length, 1u);

    ChooseEntry(m_pPanel->TypeCombo(), "单精度浮点");
    EXPECT_EQ(m_Bar.m_DataWidth, 1u);
    EXPECT_EQ(m_Bar.m_Addr.m_Length, 2u);
    EXPECT_FALSE(m_pPanel->WidthCombo()->isEnabled());
}

TEST_F(BarPropDlgTest, TurningTheBarExchangesWidthAndHeight)
{
    struct Case
    {
        const char* m_Direction;
        const char* m_Rect;  // compiled: left, top, right, bottom
        const char* m_Width;
        const char* m_Height;
    };
    // The compiled right and bottom are the last dots inside. 60 wide from 10 ends at 69 (45 hex),
    // 20 high from 2 ends at 21 (15 hex); turned back, the ends are 29 (1d) and 61 (3d).
    const Case cases[] = {
        {"向右", "0a 02 45 15", "60", "20"},
        {"向左", "0a 02 45 15", "60", "20"},   // still horizontal
        {"向下", "0a 02 1d 3d", "20", "60"},
    };
    Bind();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Direction);
        ChooseEntry(m_pPanel->DirectionCombo(), c.m_Direction);
        EXPECT_EQ(CompiledRect(m_Bar).toHex(' '), QByteArray(c.m_Rect));
        EXPECT_EQ(m_pPanel->SizeDlg()->WidthEdit()->text(), c.m_Width);
        EXPECT_EQ(m_pPanel->SizeDlg()->HeightEdit()->text(), c.m_Height);
    }
    EXPECT_EQ(m_Bar.m_Direction, CBarGE::Down);
    // Three choices with two messages each; the change from right to left counts too, though the
    // rectangle stays the same.
    EXPECT_EQ(m_Bench.m_Windows.Count(UM_ELEMENT_CHANGED), 6) << "old and new area of each turn";
    // The bar is 20 wide again, and 192 - 20 = 172 is the furthest left edge on the screen.
    EXPECT_EQ(m_pPanel->PositionDlg()->XEdit()->GetMax(), 172);
}

// Turned at the right edge, the bar moves back inside and keeps its size.
TEST_F(BarPropDlgTest, ATurnedBarAtTheEdgeMovesInside)
{
    // Turned in place, the bar would reach from 160 to 220 on a screen 192 wide. The left edge
    // moves to 192 - 60 = 132 (84 hex), and the last dot is 191 (bf hex).
    m_Bar.SetRect(CRect{160, 2, 180, 62});
    Bind();
    ChooseEntry(m_pPanel->DirectionCombo(), "向右");
    EXPECT_EQ(CompiledRect(m_Bar).toHex(' '), QByteArray("84 02 bf 15"));
    EXPECT_EQ(m_pPanel->PositionDlg()->XEdit()->text(), "132");
    EXPECT_EQ(m_pPanel->SizeDlg()->WidthEdit()->text(), "60");
    // From 132 just 60 dots remain up to the screen's edge, so the present width is also the
    // largest.
    EXPECT_EQ(m_pPanel->SizeDlg()->WidthEdit()->GetMax(), 60);
}

// A bar the rules would correct (float stored as one word, scale values
// beyond what the type holds) is shown as it stands.
TEST_F(BarPropDlgTest, BindingChangesNothing)
{
    m_Bar.m_DataType = 3;
    m_Bar.m_DataWidth = 0;
    m_Bar.m_FullScale = 5e39;
    m_Bar.m_ZeroScale = -0.25;
    m_Bar.m_Direction = CBarGE::Left;
    m_Bar.m_Addr.m_Length = 1;
    const QByteArray before = ElementRecordBytes(m_Bar);
    Bind();
    // Refreshing, unbinding and binding again each refill the widgets, and none of that may be
    // taken for a user's entry and written to the bar.
    m_pPanel->UpdateFromElement();
    m_pPanel->UpdateSize();
    m_pPanel->SetElement(nullptr);
    m_pPanel->SetElement(&m_Bar);
    EXPECT_EQ(ElementRecordBytes(m_Bar), before);
    EXPECT_FALSE(m_Bench.m_Windows.m_bModified);
    // A stored fraction is displayed although the field accepts no point from the keyboard.
    EXPECT_EQ(m_pPanel->ZeroScaleEdit()->text(), "-0.25");
    EXPECT_EQ(m_pPanel->DirectionCombo()->currentText(), "向左");
    // The list shows the width a float needs while the stored width stays 0, as the record
    // comparison above confirms.
    EXPECT_EQ(m_pPanel->WidthCombo()->currentText(), "双字");
}

TEST_F(BarPropDlgTest, EveryUserChangeMarksTheDocument)
{
    struct Action
    {
        const char* m_Name;
        std::function<void(CBarPropDlg*)> m_Do;
    };
    // Each entry must differ from what a new bar holds; choosing the present value would leave the
    // record as it was and fail the comparison below.
    const Action actions[] = {
        {"type", [](CBarPropDlg* p) { ChooseEntry(p->TypeCombo(), "十进制无符号数"); }},
        {"width", [](CBarPropDlg* p) { ChooseEntry(p->WidthCombo(), "双字"); }},
        {"zero scale", [](CBarPropDlg* p) { TypeAndLeave(p->ZeroScaleEdit(), "7"); }},
        {"full scale", [](CBarPropDlg* p) { TypeAndLeave(p->FullScaleEdit(), "500"); }},
        {"direction", [](CBarPropDlg* p) { ChooseEntry(p->DirectionCombo(), "向下"); }},
        {"address", [](CBarPropDlg* p) { TypeInto(p->AddrDlg()->WordAddrEdit(), "33"); }},
        {"position", [](CBarPropDlg* p) { TypeInto(p->PositionDlg()->XEdit(), "40"); }},
        {"size", [](CBarPropDlg* p) { TypeAndLeave(p->SizeDlg()->HeightEdit(), "30"); }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.m_Name);
        CBarGE bar;
        bar.SetRect(CRect{10, 2, 30, 62});
        m_pPanel->SetElement(&bar);
        m_Bench.m_Windows.Reset();
        const QByteArray before = ElementRecordBytes(bar);
        a.m_Do(m_pPanel);
        EXPECT_TRUE(m_Bench.m_Windows.m_bModified);
        EXPECT_NE(ElementRecordBytes(bar), before);
        // The bar ends with this pass of the loop while the panel lives on, so it is unbound
        // first.
        m_pPanel->SetElement(nullptr);
    }
    // An unbound panel writes nowhere.
    Bind();
    // The same actions now run with no element behind the widgets, and the bar bound last must
    // keep its record.
    m_pPanel->ClearPanel();
    const QByteArray before = ElementRecordBytes(m_Bar);
    for (const Action& a : actions)
        a.m_Do(m_pPanel);
    EXPECT_EQ(ElementRecordBytes(m_Bar), before);
}

} // namespace
