/*
 * Plays the user of the static text panel: typing, input method commits, and choices of size, font
 * and language, checked on both the text element and the widgets. The central rule is that typing
 * is cut silently, while a size or font change that would lose characters asks first and is undone
 * on No. The bench supplies the project with its languages, the screen width, the record of window
 * messages, and a message sink that logs questions and returns answers queued beforehand. An
 * answer therefore has to be queued before the action that raises the question.
 */
#include "CLangDefine.h"
#include "CNumEdit.h"
#include "CStaticText.h"
#include "CStaticTextPropDlg.h"
#include "CWX700Project.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

const QString kSong = QStringLiteral("宋体");
const QString kSansSerif = QStringLiteral("Microsoft Sans Serif");
constexpr quint16 kChinese = 0x0804;
constexpr quint16 kEnglish = 0x0409;

// Text as an input method hands it over (how Chinese is typed).
void CommitInput(QWidget* a_pEdit, const QString& a_Text)
{
    // The event can live on the stack because sendEvent delivers it at once and does not take
    // ownership. When the call returns, the edit has already accepted or refused the text.
    QInputMethodEvent event;
    event.setCommitString(a_Text);
    QApplication::sendEvent(a_pEdit, &event);
}

// An entry of the combo that is not the current one.
QString OtherItem(const QComboBox* a_pCombo)
{
    // Needs at least two entries; with a single one, the index 1 asked for here yields an empty
    // text.
    return a_pCombo->itemText(a_pCombo->currentIndex() == 0 ? 1 : 0);
}

// Copies the entries in the order shown, so that the sort order of a list can be compared as a
// whole.
QStringList Items(const QComboBox* a_pCombo)
{
    QStringList items;
    for (int i = 0; i < a_pCombo->count(); ++i)
        items << a_pCombo->itemText(i);
    return items;
}

class StaticTextPropDlgTest : public ::testing::Test
{
protected:
    StaticTextPropDlgTest()
    {
        // The project has one language and the text uses its font, so the language and font lists
        // agree when a test begins. Tests that switch languages add the second one themselves.
        SetLanguages({{kChinese, kSong}});
        m_pPanel = new CStaticTextPropDlg;
        m_Bench.Host(m_pPanel);
        m_Text.SetFontName(kSong);
        m_Text.SetText(QStringLiteral("AB"));
    }

    // Replaces the project's languages instead of adding to them. The order given is the order in
    // the panel's list, so the first pair becomes entry 0.
    void SetLanguages(std::initializer_list<std::pair<quint16, QString>> a_Languages)
    {
        CTypedObList<CLangDefineItem>& items = m_Bench.Project().m_LangDefine.m_Items;
        items.DeleteAll();
        for (const auto& [id, font] : a_Languages)
            items.AddTail(new CLangDefineItem(id, font));
    }

    // Forgets messages and questions raised while the element was being shown, so that the counts
    // in a test start from zero.
    void Bind()
    {
        m_pPanel->SetElement(&m_Text);
        m_Bench.m_Windows.Reset();
        m_Bench.m_Sink.m_Messages.clear();
    }

    CStaticText m_Text;
    CPanelTestBench m_Bench;  // a 192-dot-wide screen
    CStaticTextPropDlg* m_pPanel = nullptr;
};

TEST_F(StaticTextPropDlgTest, TypingStopsAtTheLastCharacterThatFits)
{
    // 192 dots divided by 6 dots a character give the 32 that fit.
    m_Text.SetFontSize(0);  // 6 dots a character: 32 fit
    Bind();
    TypeInto(m_pPanel->TextEdit(), QStringLiteral("A"));
    // The Chinese character is dropped without disturbing the rest, so the B typed next lands
    // directly after the A.
    CommitInput(m_pPanel->TextEdit(), QStringLiteral("中"));
    QTest::keyClicks(m_pPanel->TextEdit(), QStringLiteral("B"));
    EXPECT_EQ(m_Text.GetText(), QStringLiteral("AB")) << "the built-in font has no such character";
    EXPECT_EQ(m_pPanel->TextEdit()->text(), QStringLiteral("AB"));

    // 40 characters would need 240 dots. The text is cut to 32, which fill the 192 dots exactly
    // and leave 0 as the only possible X position.
    TypeInto(m_pPanel->TextEdit(), QString(40, u'x'));
    EXPECT_EQ(m_Text.GetText(), QString(32, u'x'));
    EXPECT_EQ(m_pPanel->TextEdit()->text(), QString(32, u'x'));
    EXPECT_EQ(m_Text.GetWidth(), 192);
    EXPECT_EQ(m_pPanel->PositionDlg()->XEdit()->GetMax(), 0);
    EXPECT_TRUE(m_Bench.m_Windows.m_bModified);
    EXPECT_EQ(m_Bench.m_Sink.Texts(), QStringList()) << "a typed text is cut without a question";
}

// Sizes and the built-in font box under the non-English and the width
// checks; the answer decides whether the element keeps the change.
TEST_F(StaticTextPropDlgTest, ChangesThatWouldLoseCharactersAskFirst)
{
    // m_Kept is the text expected after the answer, m_Size the expected size number, which is also
    // the index in the size list, and m_Builtin the stored flag.
    struct Case
    {
        const char* m_Name;
        QString m_Text;
        std::function<void(CStaticTextPropDlg*)> m_Do;
        MsgAnswer m_Answer;
        const char* m_Question;
        QString m_Kept;
        quint32 m_Size;
        quint32 m_Builtin;
    };
    const QString mixed = QStringLiteral("AB中文");
    const QString wide(16, u'W');  // fits at 16 dots, not at 32
    auto size8 = [](CStaticTextPropDlg* p) { ChooseEntry(p->SizeCombo(), "8(仅限英文)"); };
    auto tick = [](CStaticTextPropDlg* p) { QTest::mouseClick(p->BuiltinCheck(), Qt::LeftButton); };
    auto size32 = [](CStaticTextPropDlg* p) { ChooseEntry(p->SizeCombo(), "32"); };
    // No has to bring back text, size and flag together. Yes to size 8 removes the Chinese
    // characters but leaves the stored flag at 0, because that size uses the built-in font by
    // itself.
    const Case cases[] = {
        {"size 8, no", mixed, size8, MsgAnswer::No, "所有非英文字符将丢失，是否继续？", mixed, 2, 0},
        {"size 8, yes", mixed, size8, MsgAnswer::Yes, "所有非英文字符将丢失，是否继续？", "AB", 0, 0},
        {"built-in, no", mixed, tick, MsgAnswer::No, "所有非英文字符将丢失，是否继续？", mixed, 2, 0},
        {"built-in, yes", mixed, tick, MsgAnswer::Yes, "所有非英文字符将丢失，是否继续？", "AB", 2, 1},
        {"size 32, no", wide, size32, MsgAnswer::No, "字符串长度越界，多余字符将被截断。是否继续？", wide, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // An earlier row answered with Yes leaves size 0 or the flag at 1, so both go back before
        // the mixed or wide text is set.
        m_Text.m_Size = 2;
        m_Text.m_UseBuiltin = 0;
        m_Text.SetText(c.m_Text);
        Bind();
        m_Bench.m_Sink.m_Messages.clear();
        // The question is answered while the action runs, so the answer must be waiting before the
        // click or choice.
        m_Bench.m_Sink.QueueAnswer(c.m_Answer);
        c.m_Do(m_pPanel);
        // A fatal check, because the lines below read entry 0 of the messages. Exactly one
        // question is allowed, even where a change could touch both the text and its width.
        ASSERT_EQ(m_Bench.m_Sink.m_Messages.size(), 1) << m_Text.GetWidth();
        EXPECT_EQ(m_Bench.m_Sink.m_Messages[0].m_Text, c.m_Question);
        EXPECT_EQ(m_Bench.m_Sink.m_Messages[0].m_Buttons, MsgButtons::YesNo);
        EXPECT_EQ(m_Text.GetText(), c.m_Kept);
        EXPECT_EQ(m_pPanel->TextEdit()->text(), c.m_Kept);
        EXPECT_EQ(m_Text.GetFontSize(), c.m_Size);
        // After No the list must jump back to the old size, although the user has already picked
        // the new entry.
        EXPECT_EQ(m_pPanel->SizeCombo()->currentIndex(), int(c.m_Size));
        EXPECT_EQ(m_Text.m_UseBuiltin, c.m_Builtin);
        // Asks for the font in effect, not for the stored flag: at size 0 the flag may be 0 while
        // the built-in font is used. The box is disabled there, since the size leaves no choice.
        const bool builtin = m_Text.UsesBuiltinFont();
        EXPECT_EQ(m_pPanel->BuiltinCheck()->isChecked(), builtin);
        EXPECT_EQ(m_pPanel->FontCombo()->isEnabled(), !builtin);
        EXPECT_EQ(m_pPanel->LanguageCombo()->isEnabled(), !builtin);
        EXPECT_EQ(m_pPanel->BuiltinCheck()->isEnabled(), m_Text.GetFontSize() != 0);
    }

    // Continues from the last row, where No kept the 16 wide letters at size 2. How many remain at
    // 32 dots depends on the font's metrics, so only bounds are checked: shorter than before,
    // still starting with W, and no wider than the screen.
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::Yes);
    size32(m_pPanel);
    EXPECT_EQ(m_Text.GetFontSize(), 4u);
    EXPECT_LT(m_Text.GetText().size(), wide.size());
    EXPECT_TRUE(m_Text.GetText().startsWith(u'W'));
    EXPECT_LE(m_Text.GetWidth(), 192) << "Yes cuts the text to the screen";
    EXPECT_EQ(m_pPanel->TextEdit()->text(), m_Text.GetText());
}

// The language list holds the project's languages; a language chosen gives
// the text that language's font, and the font list its fonts.
TEST_F(StaticTextPropDlgTest, EachLanguageGivesTheTextItsFont)
{
    SetLanguages({{kChinese, kSong}, {kEnglish, kSansSerif}});
    Bind();
    // Fatal, because the second entry is read below.
    ASSERT_EQ(m_pPanel->LanguageCombo()->count(), 2);
    EXPECT_TRUE(m_pPanel->LanguageCombo()->itemText(0).startsWith(QStringLiteral("1 ")));
    EXPECT_TRUE(m_pPanel->LanguageCombo()->itemText(1).startsWith(QStringLiteral("2 ")));
    EXPECT_EQ(m_pPanel->FontCombo()->currentText(), kSong);

    ChooseEntry(m_pPanel->LanguageCombo(), m_pPanel->LanguageCombo()->itemText(1));
    EXPECT_EQ(m_Text.GetFontName(), kSansSerif);
    EXPECT_EQ(m_pPanel->FontCombo()->currentText(), kSansSerif);
    EXPECT_TRUE(m_Bench.m_Windows.m_bModified);
    const QStringList fonts = Items(m_pPanel->FontCombo());
    QStringList sorted = fonts;
    // Ignores case as the panel's list does; a plain comparison would put capital letters before
    // small ones and expect another order.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(fonts, sorted) << "the font list is sorted";

    ChooseEntry(m_pPanel->LanguageCombo(), m_pPanel->LanguageCombo()->itemText(0));
    EXPECT_EQ(m_Text.GetFontName(), kSong);

    // The language settings may add a language: the list shows it after "..".
    m_Bench.Project().m_LangDefine.m_Items.AddTail(new CLangDefineItem(kEnglish, QStringLiteral("DejaVu Sans")));
    // Drops the change recorded by the language choices above, so the flag checked at the end
    // speaks only for the button.
    m_Bench.m_Windows.Reset();
    // The project already holds the new language at this point, as it would after the settings
    // were used. The click sends the command and the panel then shows three entries, without
    // touching the text or marking the document.
    QTest::mouseClick(m_pPanel->LanguageButton(), Qt::LeftButton);
    EXPECT_EQ(m_Bench.m_Windows.Count(kWmCommand), 1) << "the language settings command";
    EXPECT_EQ(m_pPanel->LanguageCombo()->count(), 3);
    EXPECT_EQ(m_pPanel->FontCombo()->currentText(), kSong) << "the text keeps its font";
    EXPECT_FALSE(m_Bench.m_Windows.m_bModified);
}

// The built-in font disables the language and font lists, not the
// project's language settings.
TEST_F(StaticTextPropDlgTest, LanguageSettingsStayAtHandUnderTheBuiltinFont)
{
    Bind();
    // "AB" has no characters to lose at this size, so no question comes up and no answer is
    // queued.
    ChooseEntry(m_pPanel->SizeCombo(), "8(仅限英文)");
    // Fatal, since the checks below mean nothing unless the built-in font is in effect.
    ASSERT_TRUE(m_Text.UsesBuiltinFont());
    EXPECT_FALSE(m_pPanel->LanguageCombo()->isEnabled());
    EXPECT_FALSE(m_pPanel->FontCombo()->isEnabled());
    EXPECT_TRUE(m_pPanel->LanguageButton()->isEnabled());
    m_Bench.m_Windows.Reset();
    QTest::mouseClick(m_pPanel->LanguageButton(), Qt::LeftButton);
    EXPECT_EQ(m_Bench.m_Windows.Count(kWmCommand), 1) << "the language settings command";
    EXPECT_TRUE(m_Text.UsesBuiltinFont());
}

// A text whose font this computer lacks, in a state the rules would
// correct (Chinese text under the built-in font), is shown as it stands.
TEST_F(StaticTextPropDlgTest, BindingChangesNothing)
{
    const QString missing = QStringLiteral("No Such Font 7");
    m_Text.SetFontName(missing);
    m_Text.SetFontSize(1);
    m_Text.SetUseBuiltinFont(1);
    m_Text.SetText(QStringLiteral("中文 that is wider than any screen of this panel, by far"));
    m_Text.SetReverse(1);
    const QByteArray before = ElementRecordBytes(m_Text);
    m_Bench.m_Sink.m_Messages.clear();
    // Calls SetElement directly, because Bind would wipe the modified flag and the messages that
    // this first showing might cause.
    m_pPanel->SetElement(&m_Text);
    m_pPanel->UpdateFromElement();
    m_pPanel->SetElement(nullptr);
    m_pPanel->SetElement(&m_Text);
    EXPECT_EQ(ElementRecordBytes(m_Text), before);
    EXPECT_FALSE(m_Bench.m_Windows.m_bModified);
    EXPECT_EQ(m_Bench.m_Windows.Count(UM_ELEMENT_CHANGED), 0);
    // A font missing from the computer must still appear by name; falling back to another entry
    // would misstate what the element stores.
    EXPECT_EQ(m_pPanel->FontCombo()->currentText(), missing);
    EXPECT_TRUE(m_pPanel->ReverseCheck()->isChecked());
    EXPECT_TRUE(m_Bench.m_Sink.m_Messages.isEmpty());

    // The font list is disabled under the built-in font, so the flag is cleared before another
    // font is chosen.
    m_Text.SetUseBuiltinFont(0);
    Bind();
    ChooseEntry(m_pPanel->FontCombo(), kSong);
    EXPECT_EQ(m_Text.GetFontName(), kSong);
}

TEST_F(StaticTextPropDlgTest, EveryUserChangeMarksTheDocument)
{
    // The "language" action picks the second entry, so the project needs two languages here.
    SetLanguages({{kChinese, kSong}, {kEnglish, kSansSerif}});
    struct Action
    {
        const char* m_Name;
        std::function<void(CStaticTextPropDlg*)> m_Do;
    };
    const Action actions[] = {
        {"text", [](CStaticTextPropDlg* p) { TypeInto(p->TextEdit(), "CD"); }},
        {"size", [](CStaticTextPropDlg* p) { ChooseEntry(p->SizeCombo(), "24"); }},
        {"language", [](CStaticTextPropDlg* p) { ChooseEntry(p->LanguageCombo(), p->LanguageCombo()->itemText(1)); }},
        {"font", [](CStaticTextPropDlg* p) { ChooseEntry(p->FontCombo(), OtherItem(p->FontCombo())); }},
        {"built-in font", [](CStaticTextPropDlg* p) { QTest::mouseClick(p->BuiltinCheck(), Qt::LeftButton); }},
        {"reverse", [](CStaticTextPropDlg* p) { QTest::mouseClick(p->ReverseCheck(), Qt::LeftButton); }},
        {"position", [](CStaticTextPropDlg* p) { TypeInto(p->PositionDlg()->XEdit(), "9"); }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.m_Name);
        // Text, font, size and flag return to the same start for each action. Reverse and position
        // are not reset; one action each changes them, so neither can cancel an earlier change.
        m_Text.SetText(QStringLiteral("AB"));
        m_Text.SetFontName(kSong);
        m_Text.SetFontSize(2);
        m_Text.SetUseBuiltinFont(0);
        Bind();
        // Taken after the reset above, so a difference can come only from the action.
        const QByteArray before = ElementRecordBytes(m_Text);
        a.m_Do(m_pPanel);
        EXPECT_TRUE(m_Bench.m_Windows.m_bModified);
        EXPECT_GE(m_Bench.m_Windows.Count(UM_ELEMENT_CHANGED), 1) << "the canvas redraws the text";
        EXPECT_NE(ElementRecordBytes(m_Text), before);
    }
}

} // namespace
