/*
 * Supplies what the designer tests share: one application for the whole run, fixture projects
 * written to disk, helpers for modal dialogs and combo boxes, and a harness that starts the
 * designer. The harness keeps its settings in a temporary folder and, after a successful start,
 * replaces the process launcher, file dialogs and frame prompts with recording or scripted ones.
 * Tests set the answers in those objects beforehand and read from them afterwards what the
 * designer asked for or tried to start.
 */
#include "DesignerTestSupport.h"

#include "CHMIFrame.h"
#include "CLedGE.h"
#include "CMainFrame.h"
#include "CommandIds.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CWX700View.h"
#include "ElementClasses.h"
#include "ModelClasses.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// One application for every test of the executable, on the offscreen
// platform, with the project classes registered.
class CDesignerEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Qt picks its platform while the application object is built, so the variable has to be
        // set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication refers to argc and argv for as long as it lives, which is why they are
        // static and not locals of this call.
        static int argc = 1;
        static char name[] = "designer_tests";
        static char* argv[] = {name, nullptr};
        m_pApplication = std::make_unique<QApplication>(argc, argv);
        RegisterModelClasses();
        RegisterElementClasses();
    }
    void TearDown() override { m_pApplication.reset(); }

private:
    std::unique_ptr<QApplication> m_pApplication;
};

// This initializer runs before main, so the environment is registered by the time the tests start.
// GoogleTest takes ownership of the object.
const auto* const g_Environment = ::testing::AddGlobalTestEnvironment(new CDesignerEnvironment);

} // namespace

// No process is started. The call is noted and m_Started given as the result, so a test can also
// play a failed start. RunAndWait adds to the same list, and a count covers both kinds.
bool CRecordingLauncher::StartDetached(const QString& a_Program, const QStringList& a_Arguments)
{
    m_Starts.append({a_Program, a_Arguments});
    return m_Started;
}

bool CRecordingLauncher::RunAndWait(const QString& a_Program, const QStringList& a_Arguments)
{
    m_Starts.append({a_Program, a_Arguments});
    return m_Started;
}

QString CScriptedFileDialogs::AskSavePath(QWidget*, const QString& a_ProposedName)
{
    m_ProposedName = a_ProposedName;
    return m_SavePath;
}

bool CScriptedFramePrompts::AskNewFrame(quint16& a_Number, QString& a_Description)
{
    m_ProposedNumber = a_Number;
    // A scripted number of 0 leaves the proposal as it is, like a user who just confirms. The
    // outputs are filled in even when m_Accept refuses.
    if (m_Number)
        a_Number = m_Number;
    a_Description = m_Description;
    return m_Accept;
}

bool CScriptedFramePrompts::AskCopyFrame(quint16, quint16& a_Target)
{
    m_ProposedNumber = a_Target;
    if (m_Number)
        a_Target = m_Number;
    return m_Accept;
}

QString WriteFixtureProject(const QString& a_Dir, const QString& a_Name, const QList<quint16>& a_Frames,
                            int a_LampsPerFrame)
{
    return WriteFixtureProject(a_Dir, a_Name, a_Frames, [&](CWX700Doc& a_Doc) {
        for (quint16 number : a_Frames) {
            CHMIFrame* frame = a_Doc.FindFrame(number);
            for (int i = 0; i < a_LampsPerFrame; ++i) {
                auto* lamp = new CLedGE;
                // The lamps are 16 units square and 20 apart: the first spans 4 to 20, the second
                // 24 to 40, so neighbours never overlap.
                lamp->SetRect(CRect{4 + 20 * i, 4, 20 + 20 * i, 20});
                frame->AddElement(lamp);
            }
        }
    });
}

QString WriteFixtureProject(const QString& a_Dir, const QString& a_Name, const QList<quint16>& a_Frames,
                            const std::function<void(CWX700Doc&)>& a_Fill)
{
    const QString path = QDir(a_Dir).filePath(a_Name);
    CWX700Doc doc;
    auto* project = new CWX700Project;
    project->m_ModelId = 1;
    doc.SetProject(project);
    for (quint16 number : a_Frames) {
        auto* frame = new CHMIFrame;
        frame->SetID(number);
        frame->SetDesc(QStringLiteral("画面%1").arg(number));
        project->AddFrame(frame);
    }
    // The project and its frames are in the document by now, because the callback looks its frames
    // up through the document.
    a_Fill(doc);
    // A failed save is reported here but the path is still returned, so the test goes on and fails
    // again on opening.
    EXPECT_EQ(doc.SaveTo(path, 1), 1);
    return path;
}

// a_Open does not return while its dialog is open, so the script has to run from inside the
// dialog's own event loop. A zero-interval timer looks for the active modal dialog there. The
// result tells whether the dialog was still open after the script.
bool RunModal(const std::function<void()>& a_Open, const std::function<void(QDialog&)>& a_Script)
{
    bool stayedOpen = false;
    bool shown = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The script may close the dialog and so destroy it; the guarded pointer turns null then,
        // and the check after the script stays valid.
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Polling ends before the script runs, since simulated input can process events and would
        // start the script a second time.
        poll.stop();
        shown = true;
        a_Script(*dialog);
        if (dialog && dialog->isVisible()) {
            stayedOpen = true;
            // Without this a dialog the script left open would keep a_Open waiting forever.
            dialog->reject();
        }
    });
    poll.start();
    a_Open();
    poll.stop();
    EXPECT_TRUE(shown) << "the dialog opened";
    return stayedOpen;
}

void ChooseComboItem(QComboBox* a_Combo, int a_Item)
{
    a_Combo->setFocus();
    // Home goes to the first entry and each Down one further, so item 2 takes Home and two Downs.
    // Keys make the box react as to a user. Down skips disabled entries, which the final assertion
    // would catch.
    QTest::keyClick(a_Combo, Qt::Key_Home);
    for (int i = 0; i < a_Item; ++i)
        QTest::keyClick(a_Combo, Qt::Key_Down);
    ASSERT_EQ(a_Combo->currentIndex(), a_Item);
}

CDesignerHarness::CDesignerHarness(const QStringList& a_Arguments)
{
    auto settings = std::make_unique<QSettings>(m_Dir.filePath(QStringLiteral("profile.ini")), QSettings::IniFormat);
    m_pApp = std::make_unique<CWX700App>(std::move(settings));
    m_Started = m_pApp->InitInstance(a_Arguments);
    // The replacements need the main window and its view, so they go in after InitInstance. A
    // project named in the arguments has been opened by then without them.
    if (m_Started) {
        Frame().SetLauncher(&m_Launcher);
        Frame().SetFileDialogs(&m_Dialogs);
        View().SetFramePrompts(&m_Prompts);
    }
}

CDesignerHarness::~CDesignerHarness()
{
    // Changes a test left behind are dropped, so that shutting down finds nothing unsaved to ask
    // about.
    if (m_Started)
        Doc().SetModifiedFlag(false);
}

QString CDesignerHarness::SimulatedImage()
{
    Frame().ExecuteCommand(ID_TOOLS_SIMULATE);
    EXPECT_TRUE(m_Sink.m_Messages.isEmpty()) << m_Sink.Texts().join(';').toStdString();
    // The count covers every start since the harness was built, so a test that has launched
    // something before has to clear m_Starts first. On a mismatch the answer is an empty string.
    EXPECT_EQ(m_Launcher.m_Starts.size(), 1);
    if (!m_Sink.m_Messages.isEmpty() || m_Launcher.m_Starts.size() != 1)
        return QString();
    const QStringList arguments = m_Launcher.m_Starts.first().m_Arguments;
    EXPECT_EQ(arguments.size(), 2);
    return arguments.size() == 2 ? arguments.at(1) : QString();
}

CMainFrame& CDesignerHarness::Frame() const
{
    return *m_pApp->MainFrame();
}

CWX700View& CDesignerHarness::View() const
{
    return *Frame().View();
}

CWX700Doc& CDesignerHarness::Doc() const
{
    return *m_pApp->Document();
}

QString CDesignerHarness::Dir(const QString& a_Name) const
{
    // An empty name stands for the harness's temporary folder itself.
    return a_Name.isEmpty() ? m_Dir.path() : m_Dir.filePath(a_Name);
}
