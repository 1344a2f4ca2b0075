/*
 * Checks the functions that fill combo boxes from the current project and the panel's key list.
 * The fixture builds a small project and publishes it through g_CurrentProject and
 * g_CurrentHardware, because the functions under test take no project argument. The tests then
 * compare item texts, the selected index and the language ids.
 */
#include "ProjectCombos.h"

#include "CHMIFrame.h"
#include "CWX700Project.h"
#include "HardwareLibrary.h"
#include "ProjectLangId.h"

#include "ComboItems.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLocale>

namespace {

// A current project with two languages and frames 1, 5, 12, and a panel with three keys.
class ProjectCombosTest : public ::testing::Test
{
protected:
    ProjectCombosTest()
    {
        // Emptied first, so that the two languages sit at indexes 0 and 1 whatever a new project
        // starts with.
        m_Project.m_LangDefine.m_Items.DeleteAll();
        m_Project.m_LangDefine.m_Items.AddTail(new CLangDefineItem(0x0804, "宋体"));
        m_Project.m_LangDefine.m_Items.AddTail(new CLangDefineItem(0x0409, "AR PL UMing CN"));
        // Added out of order, so that the ascending list expected in KeyAndFrameLists cannot come
        // from the order of adding.
        for (quint16 id : {12, 1, 5}) {
            auto* frame = new CHMIFrame;
            frame->SetID(id);
            m_Project.AddFrame(frame);
        }
        g_CurrentProject = &m_Project;
        g_CurrentHardware.m_Keys = {{11, "F1"}, {0, "spare"}, {13, "ENT"}};
    }
    ~ProjectCombosTest() override
    {
        // Both globals outlive the fixture, and the pointer would dangle once m_Project is
        // destroyed.
        g_CurrentProject = nullptr;
        g_CurrentHardware.m_Keys.clear();
    }

    CWX700Project m_Project;
    QComboBox m_Combo;
};

TEST_F(ProjectCombosTest, LanguageListNumbersTheProjectsLanguages)
{
    m_Combo.addItem("stale");
    FillLanguageCombo(&m_Combo, 1);
    EXPECT_EQ(ComboItems(m_Combo), (QStringList{"1 中文(中华人民共和国)", "2 英语(美国)"}));
    EXPECT_EQ(m_Combo.currentIndex(), 1);
    // Index 5 is past the two languages, so the first one is selected.
    FillLanguageCombo(&m_Combo, 5);
    EXPECT_EQ(m_Combo.currentIndex(), 0);
}

TEST_F(ProjectCombosTest, FontComboSelectsTheLanguagesFont)
{
    FillLangFontCombo(&m_Combo, 0);
    EXPECT_EQ(m_Combo.currentText(), "宋体");

    // English lists the Latin fonts too; the stored face is found under its own name.
    SetupLangFontCombo(&m_Combo, 1);
    EXPECT_TRUE(ComboItems(m_Combo).contains("Microsoft Sans Serif"));
    EXPECT_EQ(m_Combo.currentText(), "AR PL UMing CN");
}

TEST_F(ProjectCombosTest, KeyAndFrameLists)
{
    FillKeyCombo(&m_Combo, false);
    EXPECT_EQ(ComboItems(m_Combo), (QStringList{"F1", "spare", "ENT"}));
    EXPECT_EQ(m_Combo.itemData(2).toInt(), 13);
    // With true, the key numbered 0 is left out.
    FillKeyCombo(&m_Combo, true);
    EXPECT_EQ(ComboItems(m_Combo), (QStringList{"F1", "ENT"}));

    FillFrameCombo(&m_Combo);
    EXPECT_EQ(ComboItems(m_Combo), (QStringList{"1", "5", "12"}));
    EXPECT_EQ(m_Combo.currentIndex(), -1);
}

TEST_F(ProjectCombosTest, LanguageIdsFallBackToTheSystemLanguage)
{
    EXPECT_EQ(GetProjectLangId(1), 0x0409);
    // Index 2 is past the end and falls back to the default locale, here Japanese (0x0411).
    QLocale::setDefault(QLocale("ja_JP"));
    EXPECT_EQ(GetProjectLangId(2), 0x0411);
    g_CurrentProject = nullptr;
    EXPECT_EQ(GetProjectLangId(0), 0x0411);
    QLocale::setDefault(QLocale::system());
}

} // namespace
