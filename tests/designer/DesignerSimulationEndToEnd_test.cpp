#include "CByteArray.h"
#include "CDrawWnd.h"
#include "CGraphElement.h"
#include "CHMIFrame.h"
#include "CLedPropDlg.h"
#include "CMainFrame.h"
#include "CNewProjectHmi.h"
#include "CNewProjectName.h"
#include "CNewProjectPlc.h"
#include "CNewProjectPlcCom.h"
#include "CNewProjectWizard.h"
#include "CNumEdit.h"
#include "CommandIds.h"
#include "CPortCom.h"
#include "CPositionPropDlg.h"
#include "CProjectLock.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CWX700View.h"
#include "DesignerTestSupport.h"
#include "ImageWalker.h"
#include "IPropertyPanel.h"
#include "UserInput.h"
#include "WindowUtils.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <sys/types.h>

namespace {

// Programs are waited for as conditions; the deadline only catches a hang.
constexpr int kHangMs = 60000;

// The processes whose command line is exactly a_Arguments.
QList<pid_t> ProcessesWithArguments(const QStringList& a_Arguments)
{
    QList<pid_t> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const pid_t pid = entry.toInt(&isPid);
        if (!isPid)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        QStringList arguments = QString::fromLocal8Bit(cmdline.readAll()).split(QChar(0));
        if (!arguments.isEmpty() && arguments.last().isEmpty())
            arguments.removeLast();
        if (arguments.size() == a_Arguments.size() + 1 && arguments.mid(1) == a_Arguments
            && arguments.first().endsWith(QStringLiteral("ZKGui")))
            found.append(pid);
    }
    return found;
}

// Waits for the simulator started on the image (model 1).
QList<pid_t> WaitForSimulatorOn(const QString& a_Image)
{
    QList<pid_t> simulators;
    for (QDeadlineTimer deadline(kHangMs); simulators.isEmpty() && !deadline.hasExpired(); QThread::msleep(50))
        simulators = ProcessesWithArguments({QStringLiteral("1"), a_Image});
    return simulators;
}

TEST(DesignerSimulationEndToEnd, OfflineSimulationStartsTheSimulatorOnTheCompiledImage)
{
    QTemporaryDir dir;
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("Line1.HPX"), {1, 2}, 2);
    CDesignerHarness designer({QStringLiteral("KM510"), path});
    ASSERT_NE(designer.Doc().GetProject(), nullptr) << designer.m_Sink.Texts().join(';').toStdString();
    designer.Frame().SetLauncher(nullptr);  // the real process starter

    designer.Frame().ExecuteCommand(ID_TOOLS_SIMULATE);
    EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty()) << designer.m_Sink.Texts().join(';').toStdString();
    const QString image = dir.filePath(QStringLiteral("Line1.bin~"));
    ASSERT_TRUE(QFile::exists(image));

    const QList<pid_t> simulators = WaitForSimulatorOn(image);
    ASSERT_EQ(simulators.size(), 1) << "the simulator runs on the compiled image";

    for (pid_t pid : simulators)
        ::kill(pid, SIGTERM);
}

struct ElementRecord {
    quint32 m_Type;
    quint16 m_Id;
    CRect m_Rect;
    bool operator==(const ElementRecord&) const = default;
};

QList<ElementRecord> ElementsOf(const CHMIFrame& a_Frame)
{
    QList<ElementRecord> records;
    for (const CGraphElement* element : a_Frame.GetElementList())
        records.append({element->GetType(), element->GetID(), element->GetRect()});
    return records;
}

// Edited on the canvas with the mouse and the keys, saved, simulated and
// opened again: the project file keeps what the canvas showed.
TEST(DesignerSimulationEndToEnd, CanvasEditsAreSavedSimulatedAndReopened)
{
    QTemporaryDir dir;
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("Line2.HPX"), {1}, 2);
    QList<ElementRecord> edited;
    {
        CDesignerHarness designer({QStringLiteral("KM510"), path});
        ASSERT_NE(designer.Doc().GetProject(), nullptr) << designer.m_Sink.Texts().join(';').toStdString();
        designer.Frame().SetLauncher(nullptr);
        CDrawWnd& canvas = *designer.View().Canvas();
        // Select the second lamp (dots 24..40 x 4..20) by a click on it.
        QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
        ASSERT_EQ(canvas.Selection().size(), 1);
        ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_EDIT_COPY));
        ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_EDIT_PASTE));
        QTest::keyClick(&canvas, Qt::Key_Right);
        QTest::keyClick(&canvas, Qt::Key_Down);
        ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_FILE_SAVE_PROJECT));
        EXPECT_FALSE(designer.Doc().IsModified());
        edited = ElementsOf(*designer.Doc().GetCurrentFrame());
        ASSERT_EQ(edited.size(), 3);
        EXPECT_EQ(edited[2].m_Rect, (CRect{29, 9, 45, 25})) << "pasted 4 dots off, then nudged";

        designer.Frame().ExecuteCommand(ID_TOOLS_SIMULATE);
        EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty()) << designer.m_Sink.Texts().join(';').toStdString();
        const QString image = dir.filePath(QStringLiteral("Line2.bin~"));
        const QList<pid_t> simulators = WaitForSimulatorOn(image);
        ASSERT_EQ(simulators.size(), 1) << "the simulator runs on the compiled image";
        for (pid_t pid : simulators)
            ::kill(pid, SIGTERM);
        ASSERT_TRUE(designer.Frame().CloseProject());
    }
    CDesignerHarness reopened({QStringLiteral("KM510"), path});
    ASSERT_NE(reopened.Doc().GetProject(), nullptr) << reopened.m_Sink.Texts().join(';').toStdString();
    EXPECT_EQ(ElementsOf(*reopened.Doc().GetCurrentFrame()), edited);
}

// The main window made the active one, so its shortcuts and focus work.
void ActivateMainWindow(CDesignerHarness& a_Designer)
{
    a_Designer.Frame().show();
    QApplication::setActiveWindow(&a_Designer.Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a_Designer.Frame()));
}

// Ctrl+N, as a user works the wizard: the project a_Name in a_Folder, the
// 192 x 64 model, Modbus RTU master on COM0, Finish. The question about the
// model is answered yes and taken off the recorded messages; the main window
// is active again afterwards.
void CreateProjectWithWizard(CDesignerHarness& a_Designer, const QString& a_Folder, const QString& a_Name)
{
    ActivateMainWindow(a_Designer);
    a_Designer.m_Sink.QueueAnswer(MsgAnswer::Yes);  // the model cannot change later
    CNewProjectName::s_ChooseFolder = [&a_Folder](const QString&, QWidget*, QString& a_Path) { a_Path = a_Folder; };

    RunModal([&] { QTest::keyClick(&a_Designer.Frame(), Qt::Key_N, Qt::ControlModifier); }, [&](QDialog& a_Dialog) {
        auto& wizard = dynamic_cast<CNewProjectWizard&>(a_Dialog);
        QTest::mouseClick(wizard.NamePage()->BrowseButton(), Qt::LeftButton);
        QTest::keyClicks(wizard.NamePage()->NameEdit(), a_Name);
        QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
        CNewProjectHmi* model = wizard.ModelPage();
        ChooseComboItem(model->ModelCombo(), 0);
        EXPECT_EQ(model->DetailText(2)->text(), QStringLiteral("显示分辨率: 192x64"));
        QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
        CNewProjectPlcCom* com0 = wizard.ProtocolPage()->ComPage(0);
        ASSERT_TRUE(com0->isVisible()) << "the COM0 tab is shown first";
        ChooseComboItem(com0->ManufacturerCombo(), 1);
        EXPECT_EQ(com0->ProtocolCombo()->currentText(), QStringLiteral("Modbus RTU Master"));
        QTest::mouseClick(wizard.button(QWizard::FinishButton), Qt::LeftButton);
    });
    CNewProjectName::s_ChooseFolder = ChooseFolder;
    EXPECT_EQ(a_Designer.m_Sink.Texts(), QStringList({QStringLiteral("工程创建后，文本显示器型号将不能被修改，确认创建工程？")}));
    a_Designer.m_Sink.m_Messages.clear();
    ActivateMainWindow(a_Designer);
}

// The canvas point of a dot (2 view pixels per dot).
QPoint CanvasPoint(int a_X, int a_Y)
{
    return QPoint(2 * a_X, 2 * a_Y);
}

// A lamp placed as a user does: the insert command, the outline moved to the
// dot position, a click there. Answers the element the click added.
CGraphElement* PlaceLamp(CDesignerHarness& a_Designer, int a_X, int a_Y)
{
    CDrawWnd& canvas = *a_Designer.View().Canvas();
    const CElementList& elements = a_Designer.Doc().GetCurrentFrame()->GetElementList();
    const qsizetype before = elements.GetCount();
    if (!a_Designer.Frame().ExecuteCommand(ID_INSERT_LAMP))
        return nullptr;
    QTest::mouseMove(&canvas, CanvasPoint(a_X, a_Y));
    QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, CanvasPoint(a_X, a_Y));
    return elements.GetCount() == before + 1 ? elements.GetTail() : nullptr;
}

// Dots of the new project's start frame, whose title spans dots 76..116 x
// 0..16: room for a lamp at (kLampLeft, 4), and bare screen at (kEmptyX,
// kEmptyY).
constexpr int kLampLeft = 132;
constexpr int kEmptyX = 4;
constexpr int kEmptyY = 56;

// A click on the canvas at the dot position; the lamp panel the property
// pane then shows, if any.
CLedPropDlg* ClickOnCanvas(CDesignerHarness& a_Designer, int a_X, int a_Y)
{
    QTest::mouseClick(a_Designer.View().Canvas(), Qt::LeftButton, Qt::NoModifier, CanvasPoint(a_X, a_Y));
    IPropertyPanel* panel = a_Designer.View().CurrentElementPanel();
    return panel ? dynamic_cast<CLedPropDlg*>(panel->Widget()) : nullptr;
}

// A lamp placed on the canvas of a new project, selected with a click and set
// up in its panel with mouse and keys, saved with Ctrl+S while the caret is
// still in its X field, simulated by the real simulator, and reopened: the
// image's lamp record and the reopened panel show what was set.
TEST(DesignerSimulationEndToEnd, ALampSetInItsPanelIsSavedSimulatedAndReopened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lamp/Lamp.HPX"));
    const QString image = dir.filePath(QStringLiteral("Lamp/Lamp.bin~"));
    {
        CDesignerHarness designer;
        ASSERT_TRUE(designer.Started());
        CreateProjectWithWizard(designer, dir.path(), QStringLiteral("Lamp"));
        ASSERT_NE(designer.Doc().GetProject(), nullptr) << designer.m_Sink.Texts().join(';').toStdString();
        ASSERT_EQ(designer.Doc().GetProject()->GetPath(), path);
        designer.Frame().UpdateCommandStates();

        CGraphElement* lamp = PlaceLamp(designer, kLampLeft, 4);
        ASSERT_NE(lamp, nullptr);
        ASSERT_EQ(lamp->GetRect(), (CRect{kLampLeft, 4, kLampLeft + 16, 20}));
        EXPECT_EQ(ClickOnCanvas(designer, kEmptyX, kEmptyY), nullptr) << "a click beside it selects nothing";
        CLedPropDlg* selected = ClickOnCanvas(designer, kLampLeft + 8, 12);
        ASSERT_NE(selected, nullptr) << "a click on the lamp shows its panel";
        EXPECT_EQ(designer.View().Canvas()->Selection(), QList<CGraphElement*>{lamp});
        CLedPropDlg& panel = *selected;
        ChooseEntry(panel.SizeCombo(), QStringLiteral("24"));
        QTest::mouseClick(panel.FlashCheck(), Qt::LeftButton);
        TypeInto(panel.PeriodEdit(), QStringLiteral("25"));
        CNumEdit* x = panel.PositionDlg()->XEdit();
        TypeInto(x, QStringLiteral("169"));  // one past the edge: the last digit is refused
        EXPECT_EQ(designer.m_Sink.m_Messages.size(), 1) << "the range message";
        designer.m_Sink.m_Messages.clear();
        TypeInto(x, QStringLiteral("168"));
        QTest::keyClick(x, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(x->hasFocus());
        EXPECT_FALSE(designer.Doc().IsModified()) << "saved";

        designer.Frame().SetLauncher(nullptr);  // the real process starter
        designer.Frame().ExecuteCommand(ID_TOOLS_SIMULATE);
        EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty()) << designer.m_Sink.Texts().join(';').toStdString();
        const QList<pid_t> simulators = WaitForSimulatorOn(image);
        EXPECT_EQ(simulators.size(), 1) << "the simulator runs on the compiled image";
        for (pid_t pid : simulators)
            ::kill(pid, SIGTERM);
    }

    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const ImageWalk walk = WalkImage(bytes);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    ASSERT_EQ(walk.m_Frames.size(), 1);
    const QList<WalkedElement>& records = walk.m_Frames.at(0).m_Elements;
    const auto lampRecord = std::find_if(records.begin(), records.end(),
                                         [](const WalkedElement& a_Record) { return a_Record.m_Type == ElementLamp; });
    ASSERT_NE(lampRecord, records.end());
    const quint32 at = lampRecord->m_Offset;
    // X 168 to the screen's last dot 191, Y 4, 24 dots square
    EXPECT_EQ(bytes.mid(at, 4).toHex(' '), "a8 04 bf 1b");
    // one 4-byte unit: flash on, in state 0, period 25
    EXPECT_EQ(bytes.mid(at + 28, 4).toHex(' '), "01 01 19 00");

    CDesignerHarness reopened({QStringLiteral("KM510"), path});
    ASSERT_NE(reopened.Doc().GetProject(), nullptr) << reopened.m_Sink.Texts().join(';').toStdString();
    CLedPropDlg* panel = ClickOnCanvas(reopened, 168 + 12, 4 + 12);
    ASSERT_NE(panel, nullptr) << "a click on the lamp shows its panel";
    EXPECT_EQ(panel->SizeCombo()->currentText(), "24");
    EXPECT_TRUE(panel->FlashCheck()->isChecked());
    EXPECT_EQ(panel->PeriodEdit()->text(), "25");
    EXPECT_EQ(panel->PositionDlg()->XEdit()->text(), "168");
    EXPECT_EQ(panel->PositionDlg()->YEdit()->text(), "4");
    EXPECT_FALSE(reopened.Doc().IsModified());
}

// Ctrl+N and the wizard; a lamp placed on the start frame's canvas; Offline
// simulation runs the real simulator on the new project's image; the project
// reopens with the same ports.
TEST(DesignerNewProjectEndToEnd, AWizardProjectSimulatesAndReopensWithItsPorts)
{
    QTemporaryDir root;
    CDesignerHarness designer;
    ASSERT_TRUE(designer.Started());
    designer.Frame().SetLauncher(nullptr);  // the real process starter
    CreateProjectWithWizard(designer, root.path(), QStringLiteral("Line2"));

    const QString path = root.filePath(QStringLiteral("Line2/Line2.HPX"));
    CWX700Project* project = designer.Doc().GetProject();
    ASSERT_NE(project, nullptr) << designer.m_Sink.Texts().join(';').toStdString();
    EXPECT_EQ(project->GetPath(), path);
    const CPortCom ports = *project->GetPortCom(0);
    EXPECT_EQ(ports.m_Used, 1u);
    EXPECT_EQ(ports.m_ProtocolId, 1u);
    // The protocol's defaults: RS485, 9600 baud, 8 data bits, even parity, 1 stop bit.
    CByteArray record;
    ports.Compile(record);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(record.GetData()), record.GetSize()).toHex().toStdString(),
              "0002084580250000010001002c010000050000000500000000004000000104100a000a00");

    const CGraphElement* lamp = PlaceLamp(designer, 8, 8);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetType(), static_cast<quint32>(ElementLamp));
    EXPECT_EQ(lamp->GetRect(), (CRect{8, 8, 24, 24}));

    designer.Frame().ExecuteCommand(ID_TOOLS_SIMULATE);
    EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty()) << designer.m_Sink.Texts().join(';').toStdString();
    const QString image = root.filePath(QStringLiteral("Line2/Line2.bin~"));
    ASSERT_TRUE(QFile::exists(image));
    const QList<pid_t> simulators = WaitForSimulatorOn(image);
    EXPECT_EQ(simulators.size(), 1) << "the simulator runs on the compiled image";
    for (pid_t pid : simulators)
        ::kill(pid, SIGTERM);

    ASSERT_TRUE(designer.Frame().CloseProject());
    designer.Frame().OpenProjectFile(path);
    CWX700Project* reopened = designer.Doc().GetProject();
    ASSERT_NE(reopened, nullptr);
    const CPortCom& com0 = *reopened->GetPortCom(0);
    const auto fields = [](const CPortCom& a_Port) {
        return QList<quint32>{a_Port.m_Used, a_Port.m_ProtocolId, a_Port.m_SerialType, a_Port.m_BaudIndex,
                              a_Port.m_DataBitsIndex, a_Port.m_ParityIndex, a_Port.m_StopBitsIndex,
                              a_Port.m_CommTimeout, a_Port.m_Retries, a_Port.m_KeepRetrying};
    };
    EXPECT_EQ(fields(com0), fields(ports));
    EXPECT_EQ(reopened->GetPortCom(1)->m_Used, 0u);
    EXPECT_EQ(reopened->FindFrame(1)->GetElementList().GetCount(), 2) << "the template's title and the lamp";
}

// The real program opens the project named on its command line and holds
// its lock until it ends.
TEST(DesignerProgramEndToEnd, CommandLineProjectIsOpenedAndLockedByTheProgram)
{
    QTemporaryDir dir;
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("Line1.HPX"), {1});
    QProcess designer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    designer.setProcessEnvironment(environment);
    designer.start(QDir(qEnvironmentVariable("KM510_APP_DIR")).filePath(QStringLiteral("KM510")), {path});
    ASSERT_TRUE(designer.waitForStarted(kHangMs));

    // The open is finished once the project is on the recent-file list; only
    // then is the lock probed, so the probe cannot race the designer's open.
    const QString profile = dir.filePath(QStringLiteral("config/Local AppWizard-Generated Applications/KM510.conf"));
    bool listed = false;
    for (QDeadlineTimer deadline(kHangMs); !listed && !deadline.hasExpired(); QThread::msleep(50)) {
        QFile file(profile);
        listed = file.open(QIODevice::ReadOnly) && file.readAll().contains(path.toUtf8());
    }
    ASSERT_TRUE(listed) << "the designer opened the project";
    EXPECT_FALSE(CProjectLock().Acquire(path)) << "the designer holds the project";
    EXPECT_EQ(designer.state(), QProcess::Running);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("data/applications/km510.desktop"))))
        << "the file type is registered at start";

    designer.terminate();
    ASSERT_TRUE(designer.waitForFinished(kHangMs));
    EXPECT_TRUE(CProjectLock().Acquire(path)) << "a designer that ended holds nothing";
}

// Started from the project's folder with the bare file name, the real program
// compiles the image beside the project and lists the project by its full
// path; it then ends without asking to save the project it did not change.
TEST(DesignerProgramEndToEnd, ABareFileNameFromTheProjectsFolderCompilesBesideTheProject)
{
    QTemporaryDir dir;
    WriteFixtureProject(dir.path(), QStringLiteral("Line1.HPX"), {1, 2}, 2);
    const bool rootImageBefore = QFile::exists(QStringLiteral("/Line1.bin~"));
    QProcess designer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Compile and view (the viewer is not installed and fails quietly), then exit.
    environment.insert(QStringLiteral("KM510_TEST_COMMANDS"),
                       QStringLiteral("%1,%2").arg(ID_COMPILE_AND_VIEW).arg(ID_APP_EXIT));
    designer.setProcessEnvironment(environment);
    designer.setWorkingDirectory(dir.path());
    designer.start(QDir(qEnvironmentVariable("KM510_APP_DIR")).filePath(QStringLiteral("KM510")),
                   {QStringLiteral("Line1.HPX")});
    ASSERT_TRUE(designer.waitForStarted());
    ASSERT_TRUE(designer.waitForFinished(kHangMs)) << "the designer ended by itself";
    EXPECT_EQ(designer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(designer.exitCode(), 0);

    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Line1.bin~"))));
    EXPECT_EQ(QFile::exists(QStringLiteral("/Line1.bin~")), rootImageBefore) << "nothing at the root";
    QFile profile(dir.filePath(QStringLiteral("config/Local AppWizard-Generated Applications/KM510.conf")));
    ASSERT_TRUE(profile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(profile.readAll().contains(dir.filePath(QStringLiteral("Line1.HPX")).toUtf8()))
        << "the recent-file list holds the full path";
}

} // namespace
