#include "CAddrPropDlg.h"
#include "CAsciiGE.h"
#include "CAsciiPropDlg.h"
#include "CNumEdit.h"
#include "CRegisterEdit.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QTest>

#include <functional>

namespace {

class AsciiPropDlgTest : public ::testing::Test
{
protected:
    AsciiPropDlgTest()
    {
        m_pPanel = new CAsciiPropDlg;
        m_Bench.Host(m_pPanel);
    }

    void Bind()
    {
        m_pPanel->SetElement(&m_Ascii);
        m_Bench.m_Windows.Reset();
    }

    // Pastes the text over the count (Shift+Insert), as one edit.
    void PasteCount(const QString& a_Text)
    {
        QApplication::clipboard()->setText(a_Text);
        CRegisterEdit* edit = m_pPanel->CountEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    }

    QString ShownLength() const { return m_pPanel->AddrDlg()->LengthCombo()->currentText(); }

    CAsciiGE m_Ascii;
    CPanelTestBench m_Bench;
    CAsciiPropDlg* m_pPanel = nullptr;
};

// Size 16 on a 128-dot screen: 8 dots a character, so at most 16. Every
// count reaches the element, its width and the address length (two
// characters a word) at once; an empty field or 0 stands for one character
// and shows it once the field is left.
TEST_F(AsciiPropDlgTest, CountIsCutToWhatFitsAcrossTheScreen)
{
    m_Bench.SetScreen(128, 64);
    m_Ascii.SetFontSize(2);
    Bind();
    struct Case {
        const char* typed;
        bool paste;
        const char* shownWhileTyping;
        quint32 count;
        const char* length;
        const char* shownWhenLeft;
    } const cases[] = {
        {"16", false, "16", 16, "8", "16"},
        {"20", false, "16", 16, "8", "16"},
        {"5", false, "5", 5, "3", "5"},
        {"0", false, "0", 1, "1", "1"},
        {"", false, "", 1, "1", "1"},
        {"4294967301", true, "16", 16, "8", "16"},            // 2^32 + 5 must not wrap to 5
        {"18446744073709551621", true, "16", 16, "8", "16"},  // nor 2^64 + 5
        {"7", false, "7", 7, "4", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.paste)
            PasteCount(QString::fromLatin1(c.typed));
        else
            TypeInto(m_pPanel->CountEdit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(m_pPanel->CountEdit()->text(), c.shownWhileTyping);
        EXPECT_EQ(m_Ascii.m_CharCount, c.count);
        EXPECT_EQ(m_Ascii.GetWidth(), int(8 * c.count));
        EXPECT_EQ(m_Ascii.m_Addr.m_Length, QString::fromLatin1(c.length).toUInt());
        EXPECT_EQ(ShownLength(), c.length);
        QTest::keyClick(m_pPanel->CountEdit(), Qt::Key_Tab);
        EXPECT_EQ(m_pPanel->CountEdit()->text(), c.shownWhenLeft);
        EXPECT_EQ(m_Ascii.m_CharCount, c.count);
    }
}

// 21 characters of size 12 fill 128 dots (6 dots each); size 8 counts 8
// dots a character, so the count gives way to 16, and the address with it.
TEST_F(AsciiPropDlgTest, ALargerSizeCutsTheCountAndTheAddressLength)
{
    m_Bench.SetScreen(128, 64);
    m_Ascii.SetFontSize(1);
    Bind();
    TypeInto(m_pPanel->CountEdit(), "21");
    EXPECT_EQ(m_Ascii.m_CharCount, 21u);
    EXPECT_EQ(m_Ascii.m_Addr.m_Length, 11u);
    EXPECT_EQ(m_Ascii.GetWidth(), 126);

    ChooseEntry(m_pPanel->SizeCombo(), "8");
    EXPECT_EQ(m_Ascii.m_Size, 0u);
    EXPECT_EQ(m_Ascii.m_CharCount, 16u);
    EXPECT_EQ(m_pPanel->CountEdit()->text(), "16");
    EXPECT_EQ(m_Ascii.m_Addr.m_Length, 8u);
    EXPECT_EQ(ShownLength(), "8");
    EXPECT_EQ(m_Ascii.GetHeight(), 8);
    EXPECT_LE(m_Ascii.GetLeft() + m_Ascii.GetWidth(), 128);

    ChooseEntry(m_pPanel->SizeCombo(), "12");
    EXPECT_EQ(m_Ascii.m_CharCount, 16u) << "a smaller size keeps the count";
    EXPECT_EQ(m_Ascii.GetHeight(), 12);
}

// A string placed and never edited reads the registers its panel shows: the
// three letters of a new string need two words.
TEST_F(AsciiPropDlgTest, ANewStringHoldsTheLengthItsPanelShows)
{
    m_Bench.SetScreen(192, 64);
    CAsciiGE fresh;
    m_pPanel->SetElement(&fresh);
    EXPECT_EQ(ShownLength(), "2");
    EXPECT_EQ(fresh.m_Addr.m_Length, 2u);
    EXPECT_EQ(fresh.m_Addr.BuildRecord().m_Count, 2u);
    m_pPanel->SetElement(nullptr);
}

// A wider string at the right edge is moved back inside the screen.
TEST_F(AsciiPropDlgTest, AWiderStringAtTheEdgeMovesBackInside)
{
    m_Ascii.SetLeft(160);
    m_Ascii.SetTop(20);
    Bind();
    TypeInto(m_pPanel->CountEdit(), "6");
    EXPECT_EQ(m_Ascii.GetWidth(), 48);
    EXPECT_EQ(m_Ascii.GetLeft(), 144);
    EXPECT_EQ(CompiledRect(m_Ascii).toHex(' '), "90 14 bf 23");
    EXPECT_EQ(m_pPanel->PositionDlg()->XEdit()->text(), "144");
}

// A string whose count, size and address length the rules would correct is
// shown as it stands.
TEST_F(AsciiPropDlgTest, BindingChangesNothing)
{
    m_Ascii.m_CharCount = 40;
    m_Ascii.m_Size = 4;
    m_Ascii.m_Addr.m_Length = 7;
    const QByteArray before = ElementRecordBytes(m_Ascii);
    Bind();
    m_pPanel->UpdateFromElement();
    m_pPanel->SetElement(nullptr);
    m_pPanel->SetElement(&m_Ascii);
    EXPECT_EQ(ElementRecordBytes(m_Ascii), before);
    EXPECT_FALSE(m_Bench.m_Windows.m_bModified);
    EXPECT_EQ(m_pPanel->CountEdit()->text(), "40");
    EXPECT_EQ(m_pPanel->SizeCombo()->currentIndex(), -1) << "size 32 is not offered";
}

TEST_F(AsciiPropDlgTest, EveryUserChangeMarksTheDocument)
{
    struct Action {
        const char* m_Name;
        std::function<void(CAsciiPropDlg*)> m_Do;
        bool m_Redraws;
    };
    const Action actions[] = {
        {"size", [](CAsciiPropDlg* p) { ChooseEntry(p->SizeCombo(), "8"); }, true},
        {"reverse", [](CAsciiPropDlg* p) { QTest::mouseClick(p->ReverseCheck(), Qt::LeftButton); }, true},
        {"count", [](CAsciiPropDlg* p) { TypeInto(p->CountEdit(), "9"); }, true},
        {"address", [](CAsciiPropDlg* p) { TypeInto(p->AddrDlg()->WordAddrEdit(), "12"); }, false},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.m_Name);
        Bind();
        const QByteArray before = ElementRecordBytes(m_Ascii);
        a.m_Do(m_pPanel);
        EXPECT_TRUE(m_Bench.m_Windows.m_bModified);
        EXPECT_EQ(m_Bench.m_Windows.Count(UM_ELEMENT_CHANGED) > 0, a.m_Redraws);
        EXPECT_NE(ElementRecordBytes(m_Ascii), before);
    }

    m_pPanel->SetElement(nullptr);
    m_Bench.m_Windows.Reset();
    TypeInto(m_pPanel->CountEdit(), "2");
    EXPECT_EQ(m_Ascii.m_CharCount, 9u) << "an unbound panel writes nowhere";
    EXPECT_FALSE(m_Bench.m_Windows.m_bModified);
}

} // namespace
