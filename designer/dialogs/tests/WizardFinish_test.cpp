#include "AppDir.h"
#include "AppWindows.h"
#include "CHMIFrame.h"
#include "CNewProjectHmi.h"
#include "CNewProjectName.h"
#include "CNewProjectWizard.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CRecordingMessageSink.h"
#include "MessageSink.h"
#include "WindowUtils.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A main window that answers the new project with a_Answer (taking it when
// nonzero) and a document without a project.
class StubWindows : public IAppWindows, public CMessageTarget
{
public:
    CMessageTarget* MainWindow() override { return this; }
    CMessageTarget* CurrentView() override { return nullptr; }
    CWX700Doc* ActiveDoc() override { return &m_Doc; }
    CWX700Project* ActiveProject() override { return m_Doc.GetProject(); }
    void SetActiveDocModified(bool a_Modified) override { m_Doc.SetModifiedFlag(a_Modified); }
    void SetMainWindowTitle(const QString&) override {}
    LRESULT SendMessage(UINT a_Message, WPARAM a_WParam, LPARAM) override
    {
        if (a_Message != UM_NEW_PROJECT)
            return 0;
        ++m_NewProjects;
        if (m_Answer)
            m_Doc.SetProject(reinterpret_cast<CWX700Project*>(a_WParam));
        return m_Answer;
    }

    LRESULT m_Answer = 0;
    int m_NewProjects = 0;
    CWX700Doc m_Doc;
};

// Moves the model's template project aside (or replaces it) for one test.
class TemplateSwap
{
public:
    explicit TemplateSwap(const QByteArray* a_Replacement)
        : m_Path(GetAppDir(true) + QStringLiteral("lib/hardware/KM510.RVX"))
    {
        QFile::rename(m_Path, m_Path + QStringLiteral(".kept"));
        if (a_Replacement) {
            QFile file(m_Path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*a_Replacement);
        }
    }
    ~TemplateSwap()
    {
        QFile::remove(m_Path);
        QFile::rename(m_Path + QStringLiteral(".kept"), m_Path);
    }

private:
    QString m_Path;
};

class WizardFinishTest : public ::testing::Test
{
protected:
    WizardFinishTest()
    {
        CNewProjectName::s_ChooseFolder = [this](const QString&, QWidget*, QString& a_Path) { a_Path = m_Root.path(); };
    }
    ~WizardFinishTest() override { CNewProjectName::s_ChooseFolder = ChooseFolder; }

    // Names the project, then presses Finish on the first page; true when
    // the wizard closed.
    bool FinishWith(const QString& a_Name)
    {
        CNewProjectWizard wizard(CNewProjectWizard::Mode::NewProject, 0);
        wizard.show();
        QTest::mouseClick(wizard.NamePage()->BrowseButton(), Qt::LeftButton);
        QTest::keyClicks(wizard.NamePage()->NameEdit(), a_Name);
        QTest::mouseClick(wizard.button(QWizard::FinishButton), Qt::LeftButton);
        return !wizard.isVisible();
    }

    QTemporaryDir m_Root;
    CRecordingMessageSink m_Sink;
    CScopedMessageSink m_SinkBinding{&m_Sink};
    StubWindows m_Windows;
    CScopedAppWindows m_WindowsBinding{&m_Windows};
};

// A main window that does not take the project: the folder that this Finish
// made goes again; a folder that stood before stays, with what it holds.
TEST_F(WizardFinishTest, ARefusedProjectRemovesOnlyTheFolderItMade)
{
    TemplateSwap noTemplate(nullptr);
    m_Sink.QueueAnswer(MsgAnswer::Yes);
    EXPECT_FALSE(FinishWith(QStringLiteral("Fresh")));
    EXPECT_EQ(m_Windows.m_NewProjects, 1);
    EXPECT_FALSE(QFileInfo::exists(m_Root.filePath(QStringLiteral("Fresh"))));

    QDir(m_Root.path()).mkdir(QStringLiteral("Kept"));
    QFile notes(m_Root.filePath(QStringLiteral("Kept/notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    m_Sink.QueueAnswer(MsgAnswer::Yes);
    m_Sink.QueueAnswer(MsgAnswer::Yes);
    EXPECT_FALSE(FinishWith(QStringLiteral("Kept")));
    EXPECT_TRUE(notes.exists());
    EXPECT_TRUE(m_Sink.Texts().filter(QStringLiteral("无法删除")).isEmpty());

    m_Windows.m_Answer = 1;
    m_Sink.QueueAnswer(MsgAnswer::Yes);
    EXPECT_TRUE(FinishWith(QStringLiteral("Taken")));
    ASSERT_NE(m_Windows.m_Doc.GetProject(), nullptr);
    EXPECT_EQ(m_Windows.m_Doc.GetProject()->GetPath(), m_Root.filePath(QStringLiteral("Taken/Taken.HPX")));
    EXPECT_TRUE(QFileInfo(m_Root.filePath(QStringLiteral("Taken"))).isDir());
}

// A template that cannot be read as a project: the failure is told, the
// wizard stays open, and nothing is left open in the document.
TEST_F(WizardFinishTest, ATemplateThatCannotBeOpenedKeepsTheWizardOpen)
{
    const QByteArray damaged("not a project");
    TemplateSwap broken(&damaged);
    m_Sink.QueueAnswer(MsgAnswer::Yes);
    EXPECT_FALSE(FinishWith(QStringLiteral("Plant")));
    EXPECT_EQ(m_Windows.m_Doc.GetProject(), nullptr);
    EXPECT_EQ(m_Windows.m_NewProjects, 0) << "no new project is built instead";
    ASSERT_FALSE(m_Sink.m_Messages.isEmpty());
    EXPECT_EQ(m_Sink.m_Messages.last().m_Text,
              QStringLiteral("无法从模板工程(%1)创建工程！").arg(GetAppDir(true) + QStringLiteral("lib/hardware/KM510.RVX")));
}

// The template is found whatever the letter case of its file name; its copy
// is opened, and no new project is built.
TEST_F(WizardFinishTest, TheTemplateIsFoundIgnoringLetterCase)
{
    const QString folder = GetAppDir(true) + QStringLiteral("lib/hardware/");
    QFile original(folder + QStringLiteral("KM510.RVX"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    TemplateSwap aside(nullptr);
    QFile lower(folder + QStringLiteral("km510.rvx"));
    ASSERT_TRUE(lower.open(QIODevice::WriteOnly));
    lower.write(bytes);
    lower.close();
    m_Sink.QueueAnswer(MsgAnswer::Yes);
    EXPECT_TRUE(FinishWith(QStringLiteral("Plant")));
    lower.remove();
    EXPECT_EQ(m_Windows.m_NewProjects, 0);
    CWX700Project* project = m_Windows.m_Doc.GetProject();
    ASSERT_NE(project, nullptr) << m_Sink.Texts().join(';').toStdString();
    EXPECT_EQ(project->GetPath(), m_Root.filePath(QStringLiteral("Plant/Plant.HPX")));
    ASSERT_NE(project->FindFrame(1), nullptr);
    EXPECT_EQ(project->FindFrame(1)->GetElementList().GetCount(), 1) << "the template's title";
    EXPECT_FALSE(m_Windows.m_Doc.IsModified()) << "saved at once";
}

// The colour count of a palette, in 64 bits and capped.
TEST(ModelDetails, ColourCountsNeverOverflow)
{
    struct Case { int m_Palette; const char* m_Text; };
    const Case cases[] = {
        {1, "色彩: 单色"}, {2, "色彩: 4色"}, {16, "色彩: 65536色"}, {31, "色彩: 2147483648色"},
        {40, "色彩: 1099511627776色"}, {200, "色彩: 4611686018427387904色"}, {-3, "色彩: 1色"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColourText(c.m_Palette).toStdString(), c.m_Text) << c.m_Palette;
}

} // namespace
