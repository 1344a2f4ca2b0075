/*
 * Operates the property panel of an event list and follows each action into the last eight bytes
 * the list compiles to. Further tests cover which date and time controls are enabled, how
 * separator and year digits rewrite the date entries, and the smallest size the list may take. The
 * fixture's Bind shows m_List and clears the recorded window messages; values meant to be there
 * from the start are written to the list before that call.
 */
#include "CByteArray.h"
#include "CEventListGE.h"
#include "CEventListPropDlg.h"
#include "CNumEdit.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

// The 8-byte record after the element's rectangle and head: size, columns,
// year flags, 0, separator, three zeros.
QByteArray CompiledRecord(CEventListGE& a_List)
{
    CByteArray image;
    a_List.Compile(image);
    // The record comes last in the compiled image, so the tail is enough and the length of what
    // precedes it does not matter.
    return image.Bytes().right(8);
}

class EventListPropDlgTest : public ::testing::Test
{
protected:
    EventListPropDlgTest()
    {
        m_pPanel = new CEventListPropDlg;
        m_Bench.Host(m_pPanel);
        m_List.SetRect(CRect{0, 0, 192, 64});
    }

    void Bind()
    {
        m_pPanel->SetElement(&m_List);
        m_Bench.m_Windows.Reset();
    }

    QStringList DateFormats() const
    {
        QStringList items;
        for (int i = 0; i < m_pPanel->DateFormatCombo()->count(); ++i)
            items << m_pPanel->DateFormatCombo()->itemText(i);
        return items;
    }

    // Which of the date's controls are enabled: format, the three
    // separators, 4-digit year, no leading zeros.
    std::vector<bool> DateControlsEnabled() const
    {
        // The order of these six values is the order the tests list them in.
        return {m_pPanel->DateFormatCombo()->isEnabled(), m_pPanel->SeparatorRadio(0)->isEnabled(),
                m_pPanel->SeparatorRadio(1)->isEnabled(), m_pPanel->SeparatorRadio(2)->isEnabled(),
                m_pPanel->FourDigitYearCheck()->isEnabled(), m_pPanel->SuppressZerosCheck()->isEnabled()};
    }

    // The panel keeps working on this list until the bench is gone, so it is declared first and
    // destroyed last.
    CEventListGE m_List;
    CPanelTestBench m_Bench;
    CEventListPropDlg* m_pPanel = nullptr;
};

// Each user action lands in the compiled record at once, redraws the list
// and marks the document modified.
TEST_F(EventListPropDlgTest, EveryChangeReachesTheRecordAndMarksTheDocument)
{
    struct Action {
        const char* m_Name;
        std::function<void(CEventListPropDlg*)> m_Do;
        const char* m_Record;
    };
    // Rows add up. The second byte holds 01 for the number, 02, 06 or 08 for day-month-year,
    // year-month-day or month-day, and 20 or 10 for HH:MM or HH:MM:SS: 01 + 06 + 20 = 27. The
    // third holds 01 for a 4-digit year and 02 for no leading zeros; the fifth is the separator's
    // ASCII code. "DD.MM.YY" can be chosen only after the "." row has rewritten the entries, and
    // the year check is enabled only once the date has a year again.
    const Action actions[] = {
        {"a new list", [](CEventListPropDlg*) {}, "02 21 00 00 2d 00 00 00"},
        {"date shown: year-month-day", [](CEventListPropDlg* p) { PressSpace(p->DateCheck()); },
         "02 27 00 00 2d 00 00 00"},
        {"month-day", [](CEventListPropDlg* p) { ChooseEntry(p->DateFormatCombo(), "MM-DD"); },
         "02 29 00 00 2d 00 00 00"},
        {"separator \".\"", [](CEventListPropDlg* p) { PressSpace(p->SeparatorRadio(0)); },
         "02 29 00 00 2e 00 00 00"},
        {"day-month-year", [](CEventListPropDlg* p) { ChooseEntry(p->DateFormatCombo(), "DD.MM.YY"); },
         "02 23 00 00 2e 00 00 00"},
        {"4-digit year", [](CEventListPropDlg* p) { PressSpace(p->FourDigitYearCheck()); },
         "02 23 01 00 2e 00 00 00"},
        {"no leading zeros", [](CEventListPropDlg* p) { PressSpace(p->SuppressZerosCheck()); },
         "02 23 03 00 2e 00 00 00"},
        {"HH:MM:SS", [](CEventListPropDlg* p) { ChooseEntry(p->TimeFormatCombo(), "HH:MM:SS"); },
         "02 13 03 00 2e 00 00 00"},
        {"no time", [](CEventListPropDlg* p) { PressSpace(p->TimeCheck()); }, "02 03 03 00 2e 00 00 00"},
        {"no number", [](CEventListPropDlg* p) { PressSpace(p->NumberCheck()); }, "02 02 03 00 2e 00 00 00"},
        {"no date: the year flags stay", [](CEventListPropDlg* p) { PressSpace(p->DateCheck()); },
         "02 00 03 00 2e 00 00 00"},
    };
    Bind();
    for (const Action& a : actions) {
        SCOPED_TRACE(a.m_Name);
        m_Bench.m_Windows.Reset();
        const QByteArray before = CompiledRecord(m_List);
        a.m_Do(m_pPanel);
        EXPECT_EQ(CompiledRecord(m_List).toHex(' '), QByteArray(a.m_Record));
        // The first row does nothing, so for it neither the modified flag nor a redraw may appear.
        const bool changed = CompiledRecord(m_List) != before;
        EXPECT_EQ(m_Bench.m_Windows.m_bModified, changed);
        EXPECT_EQ(m_Bench.m_Windows.Count(UM_ELEMENT_CHANGED) > 0, changed);
    }
}

TEST_F(EventListPropDlgTest, DateControlsFollowShowDateAndTheFormat)
{
    m_List.m_ShowDate = 1;
    Bind();
    EXPECT_EQ(DateControlsEnabled(), (std::vector<bool>{true, true, true, true, true, true}));
    // Space toggles the check box, so the second press below shows the date again.
    PressSpace(m_pPanel->DateCheck());
    EXPECT_EQ(DateControlsEnabled(), (std::vector<bool>{false, false, false, false, false, false}));
    PressSpace(m_pPanel->DateCheck());
    EXPECT_EQ(DateControlsEnabled(), (std::vector<bool>{true, true, true, true, true, true}));
    ChooseEntry(m_pPanel->DateFormatCombo(), "MM-DD");
    EXPECT_EQ(DateControlsEnabled(), (std::vector<bool>{true, true, true, true, false, true}))
        << "a date without a year has no year digits";
    // The year check must come back along with the year, not stay off after the detour through
    // month-day.
    ChooseEntry(m_pPanel->DateFormatCombo(), "YY-MM-DD");
    EXPECT_TRUE(m_pPanel->FourDigitYearCheck()->isEnabled());

    EXPECT_TRUE(m_pPanel->TimeFormatCombo()->isEnabled());
    PressSpace(m_pPanel->TimeCheck());
    EXPECT_FALSE(m_pPanel->TimeFormatCombo()->isEnabled());

    // Another list bound without the date: its controls follow it too.
    CEventListGE other;
    m_pPanel->SetElement(&other);
    EXPECT_EQ(DateControlsEnabled(), (std::vector<bool>{false, false, false, false, false, false}));
    EXPECT_TRUE(m_pPanel->TimeFormatCombo()->isEnabled()) << "a new list shows the time";
    // The second list ends with this test body while the panel outlives it, so the panel is given
    // the fixture's list again.
    m_pPanel->SetElement(&m_List);
}

TEST_F(EventListPropDlgTest, SeparatorAndYearRewriteTheDateEntriesKeepingTheChoice)
{
    m_List.m_ShowDate = 1;
    m_List.m_DateOrder = CEventListGE::MonthDayYear;
    Bind();
    // The separators are numbered 0 for ".", 1 for "/" and 2 for "-", and a new list starts with
    // "-".
    EXPECT_EQ(DateFormats(), (QStringList{"DD-MM-YY", "MM-DD-YY", "YY-MM-DD", "MM-DD"}));
    EXPECT_EQ(m_pPanel->DateFormatCombo()->currentText(), "MM-DD-YY");
    PressSpace(m_pPanel->SeparatorRadio(1));
    EXPECT_EQ(DateFormats(), (QStringList{"DD/MM/YY", "MM/DD/YY", "YY/MM/DD", "MM/DD"}));
    EXPECT_EQ(m_pPanel->DateFormatCombo()->currentText(), "MM/DD/YY");
    // Three entries get the longer year. The last has none and keeps its text, and the selection
    // stays on the second entry although its text has changed.
    PressSpace(m_pPanel->FourDigitYearCheck());
    EXPECT_EQ(DateFormats(), (QStringList{"DD/MM/YYYY", "MM/DD/YYYY", "YYYY/MM/DD", "MM/DD"}));
    EXPECT_EQ(m_pPanel->DateFormatCombo()->currentText(), "MM/DD/YYYY");
    EXPECT_EQ(m_List.m_DateSeparator, 1u);
    EXPECT_EQ(m_List.m_DateOrder, quint32(CEventListGE::MonthDayYear));
}

// Values outside their tables (a damaged file) show as the defaults the list
// compiles them as; nothing is written back.
TEST_F(EventListPropDlgTest, BindingChangesNothing)
{
    m_List.m_ShowDate = 1;
    m_List.m_DateOrder = 9;
    m_List.m_DateSeparator = 7;
    m_List.m_TimeFormat = 5;
    // Taken before binding, so a default written over one of the three values above would show up
    // as a difference.
    const QByteArray before = ElementRecordBytes(m_List);
    Bind();
    m_pPanel->UpdateFromElement();
    m_pPanel->SetElement(nullptr);
    m_pPanel->SetElement(&m_List);
    // The three fallbacks are year-month-day, "-" and HH:MM, while the stored 9, 7 and 5 remain as
    // they are.
    EXPECT_EQ(m_pPanel->DateFormatCombo()->currentText(), "YY-MM-DD");
    EXPECT_TRUE(m_pPanel->SeparatorRadio(2)->isChecked());
    EXPECT_EQ(m_pPanel->TimeFormatCombo()->currentText(), "HH:MM");
    EXPECT_EQ(ElementRecordBytes(m_List), before);
    EXPECT_FALSE(m_Bench.m_Windows.m_bModified);
}

// The size fields keep the list at least 4 x 8 dots: less is refused, an
// emptied field gives the minimum.
TEST_F(EventListPropDlgTest, SizeFieldsKeepTheMinimum)
{
    // Starts at 50 x 30, the sizes that the refused entries 3 and 7 must leave in place.
    m_List.SetRect(CRect{100, 10, 150, 40});
    Bind();
    struct Case {
        bool width;
        const char* typed;
        // The width or height after leaving the field. Rows share one list, so the 60 is typed
        // over the minimum of 4 that the empty entry left.
        int expected;
    } const cases[] = {
        {true, "3", 50}, {true, "", 4}, {true, "60", 60}, {false, "7", 30}, {false, "", 8}, {false, "20", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width ? "width " : "height ") + c.typed);
        CNumEdit* edit = c.width ? m_pPanel->SizeDlg()->WidthEdit() : m_pPanel->SizeDlg()->HeightEdit();
        TypeInto(edit, QString::fromLatin1(c.typed));
        // Tab leaves the field, which ends the entry: an entry below the minimum has to be
        // rejected by then and an empty one replaced.
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(c.width ? m_List.GetWidth() : m_List.GetHeight(), c.expected);
    }
    EXPECT_TRUE(m_Bench.m_Windows.m_bModified);
}

} // namespace
