// 设置 > 语言设置 in the running designer: the dialog edits the open
// project's languages and the panel's message language; what OK writes is
// saved with the project and compiled into the image.
#include "CHMIFrame.h"
#include "CCommandActions.h"
#include "CLangDefine.h"
#include "CLangSetDlg.h"
#include "CMainFrame.h"
#include "CSysParam.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CommandIds.h"
#include "DesignerTestSupport.h"
#include "ImageLayout.h"
#include "LocaleUtils.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

namespace {

constexpr LANGID kChinese = 0x0804;
constexpr LANGID kEnglish = 0x0409;

// A project of panel model 1 with one frame and the given languages.
QString WriteLanguageProject(const QString& a_Dir, const QList<LANGID>& a_Languages)
{
    const QString path = QDir(a_Dir).filePath(QStringLiteral("Languages.HPX"));
    CWX700Doc doc;
    auto* project = new CWX700Project;
    project->m_ModelId = 1;
    doc.SetProject(project);
    auto* frame = new CHMIFrame;
    frame->SetID(1);
    project->AddFrame(frame);
    project->m_LangDefine.m_Items.DeleteAll();
    for (LANGID langId : a_Languages)
        project->m_LangDefine.m_Items.AddTail(new CLangDefineItem(langId, QStringLiteral("宋体")));
    EXPECT_EQ(doc.SaveTo(path, 1), 1);
    return path;
}

QList<LANGID> LanguagesOf(const CWX700Project& a_Project)
{
    QList<LANGID> ids;
    for (const CLangDefineItem* item : a_Project.m_LangDefine.m_Items)
        ids.append(item->m_LangId);
    return ids;
}

// The flags word at the start of section 0 of the image file.
quint32 CompiledSystemFlags(const QString& a_ImagePath)
{
    QFile file(a_ImagePath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << a_ImagePath.toStdString();
    const QByteArray image = file.readAll();
    const auto u32At = [&image](qsizetype a_At) {
        return a_At + 4 <= image.size() ? qFromLittleEndian<quint32>(image.constData() + a_At) : 0u;
    };
    return u32At(u32At(kSectionTableOffset + 4 * kSectionSystem));
}

// Chooses the entry with the keys, as a user does.
void Choose(QComboBox* a_pCombo, const QString& a_Text)
{
    const int index = a_pCombo->findText(a_Text);
    ASSERT_GE(index, 0) << a_Text.toStdString();
    ChooseComboItem(a_pCombo, index);
}

void ClickOk(QDialog& a_Dialog)
{
    auto* buttons = a_Dialog.findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Opens 设置 > 语言设置 and works the dialog with a_Script.
bool RunLanguageSettings(CDesignerHarness& a_Designer, const std::function<void(CLangSetDlg&)>& a_Script)
{
    a_Designer.Frame().UpdateCommandStates();
    QAction* command = a_Designer.Frame().Actions().Action(ID_SET_LANGUAGE);
    EXPECT_TRUE(command->isEnabled());
    return RunModal([command] { command->trigger(); },
                    [&a_Script](QDialog& a_Dialog) { a_Script(dynamic_cast<CLangSetDlg&>(a_Dialog)); });
}

// Two languages become three, the panel's messages English; saved, the
// project reopens with both and its image carries the message flag.
TEST(LanguageSettings, ThirdLanguageAndEnglishMessagesSurviveSaveReopenAndCompile)
{
    QTemporaryDir dir;
    const QString path = WriteLanguageProject(dir.path(), {kChinese, kEnglish});
    {
        CDesignerHarness designer({QStringLiteral("KM510"), path});
        ASSERT_NE(designer.Doc().GetProject(), nullptr) << designer.m_Sink.Texts().join(';').toStdString();
        designer.Frame().show();
        QApplication::setActiveWindow(&designer.Frame());
        const bool stayedOpen = RunLanguageSettings(designer, [](CLangSetDlg& a_Dialog) {
            EXPECT_EQ(a_Dialog.CountCombo()->currentText(), "2");
            Choose(a_Dialog.CountCombo(), "3");
            Choose(a_Dialog.LanguageCombo(2), GetLanguageName(kEnglish));
            Choose(a_Dialog.MessageLanguageCombo(), "英文");
            ClickOk(a_Dialog);
        });
        EXPECT_FALSE(stayedOpen);
        EXPECT_TRUE(designer.Doc().IsModified());
        designer.Frame().Actions().Action(ID_FILE_SAVE_PROJECT)->trigger();
        EXPECT_FALSE(designer.Doc().IsModified());
        EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty()) << designer.m_Sink.Texts().join(';').toStdString();
    }
    CDesignerHarness reopened({QStringLiteral("KM510"), path});
    const CWX700Project* project = reopened.Doc().GetProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(LanguagesOf(*project), (QList<LANGID>{kChinese, kEnglish, kEnglish}));
    EXPECT_EQ(project->m_LangDefine.GetFontName(2), QStringLiteral("宋体"));
    EXPECT_TRUE(project->m_SysParam.m_Flags & CSysParam::kEnglishMessages);
    const QString image = reopened.SimulatedImage();
    ASSERT_FALSE(image.isEmpty());
    EXPECT_EQ(CompiledSystemFlags(image) & CSysParam::kEnglishMessages, CSysParam::kEnglishMessages);
}

// A stored project with nine languages opens; the dialog shows eight rows,
// Cancel leaves the nine alone and OK keeps the first eight.
TEST(LanguageSettings, ProjectWithNineLanguagesOpensSafely)
{
    QTemporaryDir dir;
    const QList<LANGID> nine{kChinese, kEnglish, 0x0407, 0x040C, 0x0410, 0x0413, 0x0416, 0x0419, 0x0C0A};
    const QString path = WriteLanguageProject(dir.path(), nine);
    CDesignerHarness designer({QStringLiteral("KM510"), path});
    ASSERT_NE(designer.Doc().GetProject(), nullptr) << designer.m_Sink.Texts().join(';').toStdString();
    designer.Frame().show();
    QApplication::setActiveWindow(&designer.Frame());
    EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty()) << designer.m_Sink.Texts().join(';').toStdString();

    RunLanguageSettings(designer, [](CLangSetDlg& a_Dialog) {
        EXPECT_EQ(a_Dialog.CountCombo()->currentText(), "8");
        for (int row = 0; row < CLangSetDlg::kMaxLanguages; ++row)
            EXPECT_TRUE(a_Dialog.IsRowShown(row)) << row;
        EXPECT_EQ(a_Dialog.LanguageCombo(7)->currentText(), GetLanguageName(0x0419));
        QTest::keyClick(&a_Dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(LanguagesOf(*designer.Doc().GetProject()), nine);
    EXPECT_FALSE(designer.Doc().IsModified());

    RunLanguageSettings(designer, [](CLangSetDlg& a_Dialog) { ClickOk(a_Dialog); });
    EXPECT_EQ(LanguagesOf(*designer.Doc().GetProject()), nine.mid(0, 8));
    EXPECT_TRUE(designer.Doc().IsModified());
    EXPECT_FALSE(designer.SimulatedImage().isEmpty());
}

} // namespace
