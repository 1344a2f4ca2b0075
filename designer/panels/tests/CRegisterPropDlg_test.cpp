/*
 * Operates the register property panel as a user would, choosing combo entries, clicking check
 * boxes and typing limits, then compares the widgets with the fields of the bound register. A test
 * prepares the register's fields, calls Bind to show them and forget what showing them recorded,
 * and only then acts. The panel writes straight into the shared register, so later steps and table
 * rows start from what earlier ones left unless the test sets the fields again. Changes to type
 * and width are the core, because they decide the digits, decimals, limits and address length that
 * remain possible.
 */
#include "CDisableComboBox.h"
#include "CRegisterEdit.h"
#include "CRegisterGE.h"
#include "CRegisterPropDlg.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <functional>

namespace {

class RegisterPropDlgTest : public ::testing::Test
{
protected:
    RegisterPropDlgTest()
    {
        m_pPanel = new CRegisterPropDlg;
        m_Bench.Host(m_pPanel);
    }

    // Clears the recorded messages and the modified flag after SetElement, so that later checks
    // see only what the test's own actions caused. Fields written directly into m_Reg reach the
    // widgets through this call.
    void Bind()
    {
        m_pPanel->SetElement(&m_Reg);
        m_Bench.m_Windows.Reset();
        m_Bench.m_Windows.m_bModified = false;
    }

    // Types into a limit edit and leaves it.
    void EnterLimit(CRegisterEdit* a_pEdit, const QString& a_Text)
    {
        TypeInto(a_pEdit, a_Text);
        // Tab moves the focus on, so the edit goes through a real focus loss with the typed text
        // still in it.
        QTest::keyClick(a_pEdit, Qt::Key_Tab);
    }

    // Reads the entries afresh at each call, because the list itself changes: "4WORD" is there
    // under double precision and gone afterwards.
    QStringList WidthItems() const
    {
        QStringList items;
        for (int i = 0; i < m_pPanel->WidthCombo()->count(); ++i)
            items << m_pPanel->WidthCombo()->itemText(i);
        return items;
    }

    // Declared before the bench and therefore destroyed after it, so the register outlives the
    // bench whose panel is bound to it.
    CRegisterGE m_Reg;
    CPanelTestBench m_Bench;
    CRegisterPropDlg* m_pPanel = nullptr;
};

// The narrower of two bounds wins: what the width can store and what the digits can show. Five
// digits would reach 99999, but a signed word ends at 32767; an unsigned word reaches 65535, but
// three digits end at 999.
TEST_F(RegisterPropDlgTest, InputBoundsFollowTypeWidthAndDigits)
{
    struct Case
    {
        const char* m_Type;
        const char* m_Width;
        const char* m_Digits;
        double m_Lowest;
        double m_Highest;
    };
    // Hexadecimal digits hold four bits each, so 4 digits reach 65535 and 8 reach 4294967295. A
    // hexadecimal row must stay last, since the check after the loop looks at the decimals list
    // that row leaves.
    const Case cases[] = {
        {"十进制有符号数", "单字", "5", -32768, 32767},
        {"十进制有符号数", "双字", "10", -2147483648.0, 2147483647.0},
        {"十进制无符号数", "双字", "10", 0, 4294967295.0},
        {"十进制无符号数", "单字", "3", 0, 999},
        {"十六进制/BCD", "单字", "4", 0, 65535},
        {"十六进制/BCD", "双字", "8", 0, 4294967295.0},
    };
    Bind();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_Type) + " " + c.m_Width + " " + c.m_Digits);
        // Type comes first, then width, then digits, because the earlier choices decide which
        // later entries are enabled.
        ChooseEntry(m_pPanel->TypeCombo(), c.m_Type);
        ChooseEntry(m_pPanel->WidthCombo(), c.m_Width);
        ChooseEntry(m_pPanel->DigitsCombo(), c.m_Digits);
        // Confirms that the digits entry was really taken; otherwise the bounds below would belong
        // to another digit count.
        EXPECT_EQ(m_pPanel->DigitsCombo()->currentText(), c.m_Digits);
        EXPECT_EQ(m_pPanel->InputLowest(), c.m_Lowest);
        EXPECT_EQ(m_pPanel->InputHighest(), c.m_Highest);
    }
    EXPECT_FALSE(m_pPanel->DecimalsCombo()->isEnabled()) << "hexadecimal has no decimals";
}

TEST_F(RegisterPropDlgTest, DigitListsOfferOnlyWhatTheWidthHolds)
{
    Bind();
    ChooseEntry(m_pPanel->DigitsCombo(), "5");
    EXPECT_EQ(m_Reg.GetShowBits(), 5);
    EXPECT_TRUE(m_pPanel->DigitsCombo()->IsItemEnabled(5));
    EXPECT_FALSE(m_pPanel->DigitsCombo()->IsItemEnabled(6));
    // One word has room for five digits in total, so two decimals leave 5 - 2 = 3 integer digits.
    ChooseEntry(m_pPanel->DecimalsCombo(), "2");
    EXPECT_EQ(m_Reg.GetShowBits(), 3) << "integer digits give way to decimals";
    EXPECT_EQ(m_Reg.GetFloatBits(), 2);
    ChooseEntry(m_pPanel->WidthCombo(), "双字");
    EXPECT_EQ(m_Reg.m_DataWidth, CRegisterGE::WidthTwoWords);
    EXPECT_TRUE(m_pPanel->DigitsCombo()->IsItemEnabled(10));
    // The address length counts words and has to follow the width: 1, 2 or 4.
    EXPECT_EQ(m_Reg.m_Addr.m_Length, 2u);
    ChooseEntry(m_pPanel->DigitsCombo(), "9");
    // Nine digits cannot stay in one word. The count does not drop to the largest possible 5 but
    // to 4 integer digits without decimals.
    ChooseEntry(m_pPanel->WidthCombo(), "单字");
    EXPECT_EQ(m_Reg.GetShowBits(), 4) << "eleven digits do not fit one word";
    EXPECT_EQ(m_Reg.GetFloatBits(), 0);
}

TEST_F(RegisterPropDlgTest, DoublePrecisionOwnsTheFourWordWidth)
{
    Bind();
    ChooseEntry(m_pPanel->TypeCombo(), "双精度浮点");
    EXPECT_EQ(WidthItems(), (QStringList{"单字", "双字", "4WORD"}));
    EXPECT_EQ(m_pPanel->WidthCombo()->currentText(), "4WORD");
    EXPECT_FALSE(m_pPanel->WidthCombo()->isEnabled());
    EXPECT_EQ(m_Reg.m_DataWidth, CRegisterGE::WidthFourWords);
    EXPECT_EQ(m_Reg.m_Addr.m_Length, 4u);

    // "4WORD" leaves the list together with double precision, so the width needs a new value. It
    // becomes one word, and the user may change it again.
    ChooseEntry(m_pPanel->TypeCombo(), "十进制有符号数");
    EXPECT_EQ(WidthItems(), (QStringList{"单字", "双字"}));
    EXPECT_EQ(m_Reg.m_DataWidth, CRegisterGE::WidthOneWord);
    EXPECT_TRUE(m_pPanel->WidthCombo()->isEnabled());
    EXPECT_EQ(m_Reg.m_Addr.m_Length, 1u);

    // Single precision also fixes the width, at two words, but does so with an ordinary entry of
    // the list.
    ChooseEntry(m_pPanel->TypeCombo(), "单精度浮点");
    EXPECT_EQ(m_Reg.m_DataWidth, CRegisterGE::WidthTwoWords);
    EXPECT_FALSE(m_pPanel->WidthCombo()->isEnabled());
}

// Leaving double precision drops the four-word width for one word: the digits
// must fit one word, not two.
TEST_F(RegisterPropDlgTest, LeavingDoublePrecisionFitsTheDigitsToOneWord)
{
    struct Case
    {
        const char* m_Type;
        int m_Digits;
        int m_Decimals;
    };
    // Four digits and three decimals make 7, too many for one word's five but few enough for two
    // words' ten. Decimals that survive as 3 would therefore show that the digits were fitted to
    // the wrong width. A password takes the full five digits of one word.
    const Case cases[] = {
        {"十进制有符号数", 4, 0},
        {"十进制无符号数", 4, 0},
        {"密码", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Type);
        // The previous row left the register at one word with fitted digits, so the double
        // precision state is built again before the panel is refilled.
        m_Reg.m_DataType = CRegisterGE::TypeDouble;
        m_Reg.m_DataWidth = CRegisterGE::WidthFourWords;
        m_Reg.m_Digits = 4;
        m_Reg.m_Decimals = 3;
        Bind();
        ChooseEntry(m_pPanel->TypeCombo(), c.m_Type);
        EXPECT_EQ(m_Reg.m_DataWidth, CRegisterGE::WidthOneWord);
        EXPECT_EQ(m_Reg.GetShowBits(), c.m_Digits);
        EXPECT_EQ(m_Reg.GetFloatBits(), c.m_Decimals);
        EXPECT_EQ(m_Reg.m_Addr.m_Length, 1u);
    }
}

TEST_F(RegisterPropDlgTest, PasswordLocksInputOnAndLimitsOff)
{
    // These start at non-zero values, so the zeros expected below prove that choosing the password
    // type clears them.
    m_Reg.m_LimitsOn = 1;
    m_Reg.m_ScalingOn = 1;
    m_Reg.m_Grade = 3;
    Bind();
    ChooseEntry(m_pPanel->TypeCombo(), "密码");
    EXPECT_EQ(m_Reg.m_InputAllowed, 1u);
    EXPECT_EQ(m_Reg.m_LimitsOn, 0u);
    EXPECT_EQ(m_Reg.m_ScalingOn, 0u);
    EXPECT_EQ(m_Reg.GetGrade(), 0);
    EXPECT_EQ(m_Reg.GetShowBits(), 5);
    EXPECT_EQ(m_Reg.GetFloatBits(), 0);
    EXPECT_TRUE(m_pPanel->InputCheck()->isChecked());
    // The element type is spelled out because the accessors return different widget classes, from
    // which no common list type could be deduced.
    for (QWidget* locked : std::initializer_list<QWidget*>{
             m_pPanel->InputCheck(), m_pPanel->LimitsCheck(), m_pPanel->ScalingCheck(), m_pPanel->GradeCombo(),
             m_pPanel->DigitsCombo(), m_pPanel->DecimalsCombo(), m_pPanel->InputMinEdit(), m_pPanel->ScaleMaxEdit()})
        EXPECT_FALSE(locked->isEnabled()) << locked->metaObject()->className();
    // The digits list is locked for a password, yet the count still follows the width, from 5 to
    // 10.
    ChooseEntry(m_pPanel->WidthCombo(), "双字");
    EXPECT_EQ(m_Reg.GetShowBits(), 10);
}

// Scaling depends on limits: ticking scaling also turns limits on, and unticking limits also turns
// scaling off. The clicks toggle, so the test relies on both boxes being off after Bind.
TEST_F(RegisterPropDlgTest, ScalingAndLimitsTickTogether)
{
    Bind();
    QTest::mouseClick(m_pPanel->ScalingCheck(), Qt::LeftButton);
    EXPECT_EQ(m_Reg.m_ScalingOn, 1u);
    EXPECT_EQ(m_Reg.m_LimitsOn, 1u);
    EXPECT_TRUE(m_pPanel->LimitsCheck()->isChecked());
    EXPECT_TRUE(m_pPanel->ScaleMinEdit()->isEnabled());
    QTest::mouseClick(m_pPanel->LimitsCheck(), Qt::LeftButton);
    EXPECT_EQ(m_Reg.m_LimitsOn, 0u);
    EXPECT_EQ(m_Reg.m_ScalingOn, 0u);
    EXPECT_FALSE(m_pPanel->ScalingCheck()->isChecked());
    EXPECT_FALSE(m_pPanel->InputMaxEdit()->isEnabled());
}

TEST_F(RegisterPropDlgTest, LimitEntriesOutsideTheirRangeRestoreTheOldText)
{
    m_Reg.m_LimitsOn = 1;
    m_Reg.m_InputLower = 10;
    m_Reg.m_InputUpper = 500;
    Bind();
    struct Case
    {
        bool m_Max;
        const char* m_Typed;
        const char* m_Shown;
        double m_Lower;
        double m_Upper;
    };
    // The rows build on each other. Once 800 is accepted as the maximum, 900 is refused as a
    // minimum, and the later rows expect 800 as the upper limit. An emptied edit counts as 0 and
    // is not refused.
    const Case cases[] = {
        {true, "5", "500", 10, 500},       // below the minimum
        {true, "10000", "500", 10, 500},   // above four nines
        {true, "800", "800", 10, 800},
        {false, "900", "10", 10, 800},     // above the maximum
        {false, "-9999", "-9999", -9999, 800},
        {false, "", "0", 0, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Typed);
        CRegisterEdit* edit = c.m_Max ? m_pPanel->InputMaxEdit() : m_pPanel->InputMinEdit();
        EnterLimit(edit, c.m_Typed);
        // A refused entry has to leave both places unchanged, the text on show and the stored
        // limit.
        EXPECT_EQ(edit->text(), c.m_Shown);
        EXPECT_EQ(m_Reg.m_InputLower, c.m_Lower);
        EXPECT_EQ(m_Reg.m_InputUpper, c.m_Upper);
    }
}

TEST_F(RegisterPropDlgTest, FewerDecimalsCutAFloatLimit)
{
    m_Reg.m_DataType = CRegisterGE::TypeFloat;
    m_Reg.m_DataWidth = CRegisterGE::WidthTwoWords;
    m_Reg.m_Digits = 4;
    m_Reg.m_Decimals = 3;
    m_Reg.m_LimitsOn = 1;
    m_Reg.m_InputLower = 1.234;
    Bind();
    EXPECT_EQ(m_pPanel->InputMinEdit()->text(), "1.234");
    // Dropping from three decimals to one changes the stored limit as well as its text, from 1.234
    // to 1.2. The highest input becomes four nines and one decimal, 9999.9.
    ChooseEntry(m_pPanel->DecimalsCombo(), "1");
    EXPECT_EQ(m_pPanel->InputMinEdit()->text(), "1.2");
    EXPECT_DOUBLE_EQ(m_Reg.m_InputLower, 1.2);
    EXPECT_DOUBLE_EQ(m_pPanel->InputHighest(), 9999.9);
}

// A register the rules would correct (float stored as one word, limits beyond
// its digits, a digit count above the width) is shown as it stands.
TEST_F(RegisterPropDlgTest, BindingChangesNothing)
{
    m_Reg.m_DataType = CRegisterGE::TypeFloat;
    m_Reg.m_DataWidth = CRegisterGE::WidthOneWord;
    m_Reg.m_Digits = 2;
    m_Reg.m_Decimals = 1;
    m_Reg.m_InputUpper = 123456.75;
    m_Reg.m_InputLower = -70000;
    // Beyond the single precision range, which ends near 3.4e38, so a rule that clamps to the type
    // would change this field.
    m_Reg.m_ScaleUpper = 5e39;
    m_Reg.m_LimitsOn = 1;
    // Taken before Bind, so the byte comparison covers the first SetElement too. The modified flag
    // covers only the calls after Bind, which resets it.
    const QByteArray before = ElementRecordBytes(m_Reg);
    Bind();
    m_pPanel->UpdateFromElement();
    m_pPanel->SetElement(nullptr);
    m_pPanel->SetElement(&m_Reg);
    EXPECT_EQ(ElementRecordBytes(m_Reg), before);
    EXPECT_FALSE(m_Bench.m_Windows.m_bModified);
    // Two digits and one decimal could not express this value, yet the edit shows it in full.
    EXPECT_EQ(m_pPanel->InputMaxEdit()->text(), "123456.75");
}

TEST_F(RegisterPropDlgTest, EveryUserChangeMarksTheDocument)
{
    struct Action
    {
        const char* m_Name;
        std::function<void(CRegisterPropDlg*)> m_Do;
    };
    // The actions run in this order on one register and their changes add up, so an entry must
    // differ from what the earlier actions left or the bytes would stay equal.
    const Action actions[] = {
        {"type", [](CRegisterPropDlg* p) { ChooseEntry(p->TypeCombo(), "十进制无符号数"); }},
        {"digits", [](CRegisterPropDlg* p) { ChooseEntry(p->DigitsCombo(), "2"); }},
        {"width", [](CRegisterPropDlg* p) { ChooseEntry(p->WidthCombo(), "双字"); }},
        {"size", [](CRegisterPropDlg* p) { ChooseEntry(p->SizeCombo(), "24"); }},
        {"align", [](CRegisterPropDlg* p) { ChooseEntry(p->AlignCombo(), "居中"); }},
        {"fill zero", [](CRegisterPropDlg* p) { QTest::mouseClick(p->FillZeroCheck(), Qt::LeftButton); }},
        {"reverse", [](CRegisterPropDlg* p) { QTest::mouseClick(p->ReverseCheck(), Qt::LeftButton); }},
        {"input", [](CRegisterPropDlg* p) { QTest::mouseClick(p->InputCheck(), Qt::LeftButton); }},
        {"grade", [](CRegisterPropDlg* p) { ChooseEntry(p->GradeCombo(), "4"); }},
        {"keep level", [](CRegisterPropDlg* p) { QTest::mouseClick(p->KeepLevelCheck(), Qt::LeftButton); }},
        {"limits", [](CRegisterPropDlg* p) { QTest::mouseClick(p->LimitsCheck(), Qt::LeftButton); }},
        {"scaling", [](CRegisterPropDlg* p) { QTest::mouseClick(p->ScalingCheck(), Qt::LeftButton); }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.m_Name);
        // The "input" action clicks this off again, which would leave the grade and keep level
        // actions after it without effect.
        m_Reg.m_InputAllowed = 1;  // grade and keep level need input allowed
        Bind();
        const QByteArray before = ElementRecordBytes(m_Reg);
        a.m_Do(m_pPanel);
        EXPECT_TRUE(m_Bench.m_Windows.m_bModified);
        EXPECT_NE(ElementRecordBytes(m_Reg), before);
    }
    // Limits are tested outside the table because EnterLimit is a fixture member, which the
    // captureless lambdas cannot call.
    m_Reg.m_LimitsOn = 1;
    Bind();
    EnterLimit(m_pPanel->InputMaxEdit(), "77");
    EXPECT_TRUE(m_Bench.m_Windows.m_bModified) << "a limit";
}

} // namespace
