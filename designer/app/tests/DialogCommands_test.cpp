/*
 * Drives two dialogs of the main window through their keyboard shortcuts and simulated clicks,
 * then checks what reached the recording launcher or the global port choice. Each test builds a
 * CDesignerHarness, shows and activates its frame, and hands RunModal two callables: one that
 * opens the dialog with a key press and one that works it while it is open. The results are
 * checked after RunModal has returned.
 */
#include "CComPortSelDlg.h"
#include "CMainFrame.h"
#include "CMissionDlg.h"
#include "DesignerTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Ctrl+U: the task dialog runs the outside tool through the main window's
// routines, once per 确定, with the target file's bytes untouched.
TEST(DialogCommands, TaskDialogRunsTheToolWithItsArguments)
{
    CDesignerHarness designer;
    designer.Frame().show();
    QApplication::setActiveWindow(&designer.Frame());
    const QString target = designer.Dir(QStringLiteral("recipe.dat"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("recipe");
    file.close();

    RunModal([&] { QTest::keyClick(&designer.Frame(), Qt::Key_U, Qt::ControlModifier); }, [&](QDialog& a_Dialog) {
        auto& dialog = dynamic_cast<CMissionDlg&>(a_Dialog);
        // Replaces the file chooser with a callable that returns the target, so it has to be set
        // before the click on Browse.
        dialog.m_ChooseFile = [&target](QWidget*, const QString&) { return target; };
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Browse")), Qt::LeftButton);
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Ok"));
        // Runs with the dialog's initial choices, which come out as -U and -c 1. The dialog stays
        // open, so the same button serves the second run.
        QTest::mouseClick(ok, Qt::LeftButton);
        QRadioButton* download = dialog.DownloadButton();
        // Clicks near the left edge at half height, where the round indicator is: a QRadioButton
        // reacts only inside its hit area, which need not reach the centre of a wide button.
        QTest::mouseClick(download, Qt::LeftButton, {}, QPoint(6, download->height() / 2));
        // The combo counts from zero and the tool's -c argument from one: index 2 gives -c 3.
        ChooseComboItem(dialog.PortCombo(), 2);
        QTest::mouseClick(ok, Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Quit")), Qt::LeftButton);
    });
    ASSERT_EQ(designer.m_Launcher.m_Starts.size(), 2);
    EXPECT_TRUE(designer.m_Launcher.m_Starts[0].m_Program.endsWith(QStringLiteral("WX705DownLoad")));
    EXPECT_EQ(designer.m_Launcher.m_Starts[0].m_Arguments,
              QStringList({QStringLiteral("-U"), QStringLiteral("-f"), target, QStringLiteral("-c"), QStringLiteral("1")}));
    EXPECT_EQ(designer.m_Launcher.m_Starts[1].m_Arguments,
              QStringList({QStringLiteral("-D"), QStringLiteral("-f"), target, QStringLiteral("-s"), QStringLiteral("1"),
                           QStringLiteral("-i"), QStringLiteral("6"), QStringLiteral("-v"), QStringLiteral("7"),
                           QStringLiteral("-c"), QStringLiteral("3")}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("recipe"));
}

// Ctrl+Q: the serial port choice, kept for the next opening.
TEST(DialogCommands, SerialPortChoiceOpensOnAProject)
{
    // Declared before the harness and so destroyed after it: the project's folder outlives the
    // designer that has it open.
    QTemporaryDir dir;
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("PortChoice.HPX"), {1});
    CDesignerHarness designer({QStringLiteral("KM510"), path});
    designer.Frame().show();
    QApplication::setActiveWindow(&designer.Frame());
    // The choice is a process-wide global. The test starts from a known 1, expects 5 for combo
    // index 4, and puts 1 back for tests that run later.
    g_SelectedComPort = 1;
    designer.Frame().UpdateCommandStates();  // as the idle loop does once the project is open
    RunModal([&] { QTest::keyClick(&designer.Frame(), Qt::Key_Q, Qt::ControlModifier); }, [&](QDialog& a_Dialog) {
        auto& dialog = dynamic_cast<CComPortSelDlg&>(a_Dialog);
        ChooseComboItem(dialog.PortCombo(), 4);
        QTest::keyClick(dialog.PortCombo(), Qt::Key_Return);
    });
    EXPECT_EQ(g_SelectedComPort, 5);
    g_SelectedComPort = 1;
}

} // namespace
