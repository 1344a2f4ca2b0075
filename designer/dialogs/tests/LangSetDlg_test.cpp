/*
 * Drives the language settings dialog with key and mouse events and checks what it shows and what
 * it writes back. A test prepares m_Langs, and m_Param where flags matter, calls Open, makes its
 * choices and then closes with OK or Escape. The dialog works on those two fixture objects, so the
 * stored result is read from them afterwards. A recording sink collects the messages, which lets
 * refusals be compared as text.
 */
#include "CLangDefine.h"
#include "CLangSetDlg.h"
#include "CRecordingMessageSink.h"
#include "CSysParam.h"
#include "LocaleUtils.h"
#include "MessageSink.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString kSong = QStringLiteral("宋体");
constexpr LANGID kChinese = 0x0804;
constexpr LANGID kEnglish = 0x0409;

// Chooses the entry with the keys, as a user does: each step is a choice.
void Choose(QComboBox* a_pCombo, const QString& a_Text)
{
    const int index = a_pCombo->findText(a_Text);
    // An ASSERT here leaves only this helper; the calling test is marked failed but runs on.
    ASSERT_GE(index, 0) << a_Text.toStdString();
    a_pCombo->setFocus();
    // Home goes to index 0 and each Down moves one entry, so reaching index 2 passes through index
    // 1 and the dialog reacts to that choice as well.
    QTest::keyClick(a_pCombo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(a_pCombo, Qt::Key_Down);
    ASSERT_EQ(a_pCombo->currentIndex(), index);
}

// Member order matters: m_pDlg comes last and is destroyed first, while the languages and
// parameters it was built on still exist. The sink likewise outlives the scope object that points
// to it.
class LangSetDlgTest : public ::testing::Test
{
protected:
    void SetLanguages(std::initializer_list<std::pair<LANGID, const char*>> a_Languages)
    {
        m_Langs.m_Items.DeleteAll();
        // Items are appended in argument order, which the tests rely on as the row order.
        for (const auto& [langId, font] : a_Languages)
            m_Langs.m_Items.AddTail(new CLangDefineItem(langId, QString::fromUtf8(font)));
    }

    CLangSetDlg& Open()
    {
        // On a second call the new dialog is built before the old one is destroyed, and references
        // returned by earlier calls become invalid.
        m_pDlg = std::make_unique<CLangSetDlg>(m_Langs, m_Param);
        m_pDlg->show();
        m_pDlg->activateWindow();
        return *m_pDlg;
    }

    void ClickOk()
    {
        auto* buttons = m_pDlg->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    int ShownRows() const
    {
        int shown = 0;
        for (int i = 0; i < CLangSetDlg::kMaxLanguages; ++i)
            shown += m_pDlg->IsRowShown(i) ? 1 : 0;
        return shown;
    }

    QList<LANGID> StoredIds() const
    {
        QList<LANGID> ids;
        for (const CLangDefineItem* item : m_Langs.m_Items)
            ids.append(item->m_LangId);
        return ids;
    }

    CRecordingMessageSink m_Sink;
    CScopedMessageSink m_SinkScope{&m_Sink};
    CLangDefine m_Langs;
    CSysParam m_Param;
    std::unique_ptr<CLangSetDlg> m_pDlg;
};

// Two languages are stored, so row 5 is a hidden one: its language list is filled, yet nothing is
// selected in it.
TEST_F(LangSetDlgTest, OpensWithTheStoredLanguagesAndTheirFonts)
{
    SetLanguages({{kChinese, "宋体"}, {kEnglish, "Microsoft Sans Serif"}});
    CLangSetDlg& dlg = Open();
    EXPECT_EQ(dlg.CountCombo()->currentText(), "2");
    EXPECT_EQ(ShownRows(), 2);
    EXPECT_TRUE(dlg.IsRowShown(0) && dlg.IsRowShown(1));
    EXPECT_EQ(dlg.LanguageCombo(0)->currentText(), GetLanguageName(kChinese));
    EXPECT_EQ(dlg.FontCombo(0)->currentText(), kSong);
    EXPECT_EQ(dlg.LanguageCombo(1)->currentText(), GetLanguageName(kEnglish));
    EXPECT_EQ(dlg.FontCombo(1)->currentText(), "Microsoft Sans Serif");
    EXPECT_EQ(dlg.MessageLanguageCombo()->currentText(), "中文");
    // The session's language heads every language list.
    EXPECT_EQ(dlg.LanguageCombo(5)->itemText(0), GetLanguageName(GetSystemDefaultLangId()));
    EXPECT_EQ(dlg.LanguageCombo(5)->currentIndex(), -1) << "a hidden row holds no language";
}

// A stored font the list does not hold selects the list's first font.
TEST_F(LangSetDlgTest, AStoredFontThatIsNotListedSelectsTheFirstFont)
{
    SetLanguages({{kEnglish, "No Such Face"}});
    CLangSetDlg& dlg = Open();
    ASSERT_GT(dlg.FontCombo(0)->count(), 0);
    EXPECT_EQ(dlg.FontCombo(0)->currentIndex(), 0);
}

// Two languages to three, the third English, the panel's messages in
// English: OK replaces the languages and sets only the message bit.
TEST_F(LangSetDlgTest, AThirdLanguageAndEnglishMessagesAreWrittenOnOk)
{
    SetLanguages({{kChinese, "宋体"}, {kEnglish, "Microsoft Sans Serif"}});
    // Other bits are set beforehand so that overwriting the whole word would show. Choosing
    // English messages adds 0x40, giving 0x80000051, and choosing Chinese below clears it again,
    // giving 0x80000011.
    m_Param.m_Flags = 0x8000'0011;
    CLangSetDlg& dlg = Open();
    Choose(dlg.CountCombo(), "3");
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_EQ(dlg.LanguageCombo(2)->currentIndex(), 0) << "a new row takes the first language";
    EXPECT_EQ(dlg.FontCombo(2)->currentText(), kSong) << "and its default font";
    Choose(dlg.LanguageCombo(2), GetLanguageName(kEnglish));
    // The switch to English leaves the font as it was, so the other face has to be chosen
    // separately.
    EXPECT_EQ(dlg.FontCombo(2)->currentText(), kSong);
    Choose(dlg.FontCombo(2), "Microsoft Sans Serif");
    Choose(dlg.MessageLanguageCombo(), "英文");
    ClickOk();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // English is stored twice: the dialog accepts the same language in two rows.
    EXPECT_EQ(StoredIds(), (QList<LANGID>{kChinese, kEnglish, kEnglish}));
    EXPECT_EQ(m_Langs.GetFontName(2), "Microsoft Sans Serif");
    EXPECT_EQ(m_Param.m_Flags, 0x8000'0051u);

    // From here dlg refers to a destroyed dialog, so the test goes through m_pDlg. The new dialog
    // starts from what the first one wrote.
    Open();
    Choose(m_pDlg->MessageLanguageCombo(), "中文");
    ClickOk();
    EXPECT_EQ(m_Param.m_Flags, 0x8000'0011u);
    EXPECT_TRUE(m_Sink.m_Messages.isEmpty());
}

// The same reduction to one row is made twice, ended once with Escape and once with OK, so the
// difference in the stored languages comes from how the dialog was closed.
TEST_F(LangSetDlgTest, FewerLanguagesKeepTheFirstOnesAndCancelWritesNothing)
{
    SetLanguages({{kEnglish, "Microsoft Sans Serif"}, {kChinese, "宋体"}});
    CLangSetDlg& dlg = Open();
    Choose(dlg.CountCombo(), "1");
    EXPECT_EQ(ShownRows(), 1);
    Choose(dlg.MessageLanguageCombo(), "英文");
    // QDialog treats Escape as a reject.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(StoredIds(), (QList<LANGID>{kEnglish, kChinese}));
    EXPECT_EQ(m_Param.m_Flags & CSysParam::kEnglishMessages, 0u);

    Open();
    Choose(m_pDlg->CountCombo(), "1");
    ClickOk();
    EXPECT_EQ(StoredIds(), (QList<LANGID>{kEnglish}));
}

// More languages than the dialog has rows (a damaged or foreign file): the
// first eight are shown and OK keeps them; nothing reaches a ninth row.
TEST_F(LangSetDlgTest, NineStoredLanguagesShowAndKeepTheFirstEight)
{
    // The nine ids all differ, so the expected list shows that the last one, 0x0C0A, is dropped
    // and that row 7 holds 0x0419.
    SetLanguages({{kChinese, "宋体"}, {kEnglish, "Arial"}, {0x0407, "Arial"}, {0x040C, "Arial"}, {0x0410, "Arial"},
                  {0x0413, "Arial"}, {0x0416, "Arial"}, {0x0419, "Arial"}, {0x0C0A, "Arial"}});
    CLangSetDlg& dlg = Open();
    EXPECT_EQ(dlg.CountCombo()->currentText(), "8");
    EXPECT_EQ(ShownRows(), 8);
    EXPECT_EQ(dlg.LanguageCombo(7)->currentText(), GetLanguageName(0x0419));
    ClickOk();
    EXPECT_EQ(StoredIds(), (QList<LANGID>{kChinese, kEnglish, 0x0407, 0x040C, 0x0410, 0x0413, 0x0416, 0x0419}));
}

// A project without languages opens with no count chosen and is refused
// until one is; a language whose character set has no outline font leaves
// its font list empty and is refused as well.
TEST_F(LangSetDlgTest, IncompleteRowsAreRefused)
{
    m_Langs.m_Items.DeleteAll();
    CLangSetDlg& dlg = Open();
    EXPECT_EQ(dlg.CountCombo()->currentIndex(), -1);
    EXPECT_EQ(ShownRows(), 0);
    // With no count chosen, OK must add one message, keep the dialog open and leave the language
    // list empty.
    ClickOk();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(m_Sink.m_Messages.size(), 1);
    EXPECT_EQ(m_Sink.m_Messages[0].m_Text, "请至少配置一种语言！");
    EXPECT_EQ(m_Langs.m_Items.GetCount(), 0);

    Choose(dlg.CountCombo(), "1");
    // Down the language list until a language without fonts.
    QComboBox* languages = dlg.LanguageCombo(0);
    languages->setFocus();
    QTest::keyClick(languages, Qt::Key_Home);
    QString fontless;
    // Each Down selects the next language, after which the font list of row 0 is looked at again.
    // The loop ends at the first language with an empty font list, or at the end of the list with
    // fontless still empty.
    for (int i = 0; fontless.isEmpty() && i < languages->count(); ++i) {
        if (dlg.FontCombo(0)->count() == 0)
            fontless = languages->currentText();
        else
            QTest::keyClick(languages, Qt::Key_Down);
    }
    // The outcome depends on the installed fonts, so the rest is skipped instead of failed; the
    // checks on the missing count have already run by then.
    if (fontless.isEmpty())
        GTEST_SKIP() << "every language has an outline font on this machine";
    EXPECT_EQ(dlg.FontCombo(0)->currentIndex(), -1);
    ClickOk();
    EXPECT_TRUE(dlg.isVisible()) << fontless.toStdString();
    // The sink keeps the earlier refusal, so the count is 2 and the new message stands at index 1.
    ASSERT_EQ(m_Sink.m_Messages.size(), 2);
    EXPECT_EQ(m_Sink.m_Messages[1].m_Text, "请选择字体！");
    EXPECT_EQ(m_Langs.m_Items.GetCount(), 0);
}

} // namespace
