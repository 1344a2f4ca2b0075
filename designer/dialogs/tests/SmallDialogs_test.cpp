/*
 * Exercises four small dialogs as a user would, with clicks and keys, and checks how each one
 * ends, what it stores and which messages it sends. The frame dialogs are tried with numbers at
 * and beyond their bounds, with a fresh recording sink for each case. The port dialog keeps its
 * choice in a global variable, which the test sets before each part that depends on it. The
 * transfer dialog runs a stub tool that writes its calls to a list, so no device is needed.
 */
#include "CComPortSelDlg.h"
#include "CCopyFrameDlg.h"
#include "CMissionDlg.h"
#include "CNewFrameDlg.h"
#include "CNumEdit.h"
#include "CRecordingMessageSink.h"
#include "MessageSink.h"
#include "OldProjectImport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kRangeCaption = QStringLiteral("输入越界");

// Replaces the entry of a number edit by typing, as a user does.
void TypeNumber(CNumEdit* a_Edit, const QString& a_Text)
{
    // Delete clears the entry even when a_Text is empty. Typing an empty text sends no keys, so
    // without this step the old number would stay.
    a_Edit->setFocus();
    a_Edit->selectAll();
    QTest::keyClick(a_Edit, Qt::Key_Delete);
    QTest::keyClicks(a_Edit, a_Text);
}

struct FrameNumberCase
{
    const char* m_What;
    int m_Imported;
    const char* m_Typed;
    bool m_Accepted;
    quint16 m_Number;
    const char* m_Message;  // empty: none
};

// Enter reaches OK without the edit losing the focus, so the edit never
// corrected the entry: the bounds are checked at OK.
TEST(NewFrameDialog, BoundsAreCheckedWhenEnterPressesOk)
{
    // The range depends on m_Imported: 1 to 65534 normally, but just 65535 for an imported
    // project. That is why 12 is refused in the last row although it would pass otherwise.
    const FrameNumberCase cases[] = {
        {"zero", 0, "0", false, 0, "输入越界,可输入范围 ( 1-65534 )"},
        {"lowest", 0, "1", true, 1, ""},
        {"highest", 0, "65534", true, 65534, ""},
        {"imported, system page", 1, "65535", true, 65535, ""},
        {"imported, ordinary number", 1, "12", false, 0, "输入越界,可输入范围 ( 65535-65535 )"},
    };
    for (const FrameNumberCase& c : cases) {
        SCOPED_TRACE(c.m_What);
        CRecordingMessageSink sink;
        CScopedMessageSink binding(&sink);
        // The flag is global, so it is set before the dialog is built and put back to 0 after the
        // loop, to keep the imported range out of later tests.
        g_OldProjectImported = c.m_Imported;
        CNewFrameDlg dialog;
        dialog.SetFrameNumber(c.m_Imported ? 65535 : 7);
        dialog.InitDialog();
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        TypeNumber(dialog.NumberEdit(), QString::fromLatin1(c.m_Typed));
        // QTest sends these keys straight to the given widget, so the description is filled
        // without the focus having to leave the number edit.
        QTest::keyClicks(dialog.DescriptionEdit(), QStringLiteral("Start"));
        dialog.NumberEdit()->setFocus();
        QTest::keyClick(dialog.NumberEdit(), Qt::Key_Return);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.m_Accepted);
        EXPECT_EQ(dialog.isVisible(), !c.m_Accepted) << "a refused number keeps the dialog open";
        if (c.m_Accepted) {
            EXPECT_EQ(dialog.GetFrameNumber(), c.m_Number);
            EXPECT_EQ(dialog.GetDescription(), QStringLiteral("Start"));
        }
        // The count is asserted before the first message is read, because indexing an empty list
        // is invalid. An empty m_Message starts with the terminating zero, which counts as no
        // message expected.
        ASSERT_EQ(sink.m_Messages.size(), *c.m_Message ? 1 : 0);
        if (*c.m_Message) {
            EXPECT_EQ(sink.m_Messages[0].m_Text, QString::fromUtf8(c.m_Message));
            EXPECT_EQ(sink.m_Messages[0].m_Caption, kRangeCaption);
        }
    }
    g_OldProjectImported = 0;
}

TEST(CopyFrameDialog, ShowsTheSourceAndChecksTheTargetAtOk)
{
    struct Case { const char* m_What; const char* m_Typed; bool m_Accepted; quint16 m_Target; };
    // Unlike the new frame dialog without an import, this one accepts 65535 as a target. An
    // emptied entry is not refused but becomes 1, while a typed 0 is refused with one message.
    const Case cases[] = {
        {"zero", "0", false, 0},
        {"highest", "65535", true, 65535},
        {"emptied: the lower bound", "", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        CRecordingMessageSink sink;
        CScopedMessageSink binding(&sink);
        CCopyFrameDlg dialog;
        dialog.SetSourceNumber(0x10003);  // cut to its low 16 bits
        dialog.InitDialog();
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_EQ(dialog.SourceLabel()->text(), QStringLiteral("3"));
        EXPECT_EQ(dialog.TargetEdit()->text(), QStringLiteral("1")) << "the target starts at 1";
        TypeNumber(dialog.TargetEdit(), QString::fromLatin1(c.m_Typed));
        QTest::keyClick(dialog.TargetEdit(), Qt::Key_Return);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.m_Accepted);
        if (c.m_Accepted) {
            EXPECT_EQ(dialog.GetTargetNumber(), c.m_Target);
        }
        EXPECT_EQ(sink.m_Messages.size(), c.m_Accepted ? 0 : 1);
    }
}

TEST(ComPortDialog, KeepsTheChoiceInMemoryUntilTheNextOpening)
{
    g_SelectedComPort = 1;
    {
        CComPortSelDlg dialog;
        EXPECT_EQ(dialog.PortCombo()->currentText(), QStringLiteral("com1"));
        dialog.show();
        dialog.PortCombo()->setFocus();
        // End moves to the last item, com9, and Return accepts, so the global becomes 9. The
        // second dialog then opens on com9, and Home followed by Escape must leave the 9 in place.
        QTest::keyClick(dialog.PortCombo(), Qt::Key_End);
        QTest::keyClick(dialog.PortCombo(), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(g_SelectedComPort, 9);
    {
        CComPortSelDlg dialog;
        EXPECT_EQ(dialog.PortCombo()->currentText(), QStringLiteral("com9"));
        dialog.show();
        dialog.PortCombo()->setFocus();
        QTest::keyClick(dialog.PortCombo(), Qt::Key_Home);
        QTest::keyClick(dialog.PortCombo(), Qt::Key_Escape);
    }
    EXPECT_EQ(g_SelectedComPort, 9) << "cancel stores nothing";
    g_SelectedComPort = 0;
    EXPECT_EQ(CComPortSelDlg().PortCombo()->currentIndex(), -1) << "0 selects no port";
    g_SelectedComPort = 1;
}

// A stub upload and download tool that records how it was run.
struct RecordedTool
{
    // Both functions capture this, so the RecordedTool has to outlive the dialog that holds them.
    // They return 1 without touching the file.
    TransferTool Tool()
    {
        return {[this](const QString& a_Path, int a_Port) {
                    m_Runs << QStringLiteral("upload %1 %2").arg(a_Path).arg(a_Port);
                    return 1;
                },
                [this](const QString& a_Path, int a_S, int a_I, int a_V, int a_Port) {
                    m_Runs << QStringLiteral("download %1 %2 %3 %4 %5").arg(a_Path).arg(a_S).arg(a_I).arg(a_V).arg(a_Port);
                    return 1;
                }};
    }
    QStringList m_Runs;
};

// The marker text keeps a file that cannot be opened apart from an empty one, which the check of
// the newly created file relies on.
QByteArray Bytes(const QString& a_Path)
{
    QFile file(a_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(MissionDialog, RunsTheToolForEachTaskAndKeepsTheChosenFileIntact)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The dialog builds its proposed path from the current directory when it is constructed. The
    // directory is changed for that moment only, so that later code does not run inside a
    // temporary folder.
    QDir::setCurrent(dir.path());
    RecordedTool tool;
    CMissionDlg dialog(tool.Tool());
    QDir::setCurrent(previous);
    dialog.show();
    const QString proposed = dir.path() + QStringLiteral("/upload.dat");
    EXPECT_EQ(dialog.PathEdit()->text(), proposed);
    EXPECT_TRUE(dialog.UploadButton()->isChecked());

    // "<<": an existing file keeps its bytes, a missing one is created empty,
    // one that cannot be written leaves the path as it was.
    const QString existing = dir.filePath(QStringLiteral("recipe.dat"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x01\x02recipe bytes");
    file.close();
    const QString unwritable = dir.filePath(QStringLiteral("missing/target.dat"));
    const QString created = dir.filePath(QStringLiteral("new.dat"));
    QString answer;
    // The lambda holds a reference to answer, so assigning a new path before a click decides what
    // the next Browse returns.
    dialog.m_ChooseFile = [&answer](QWidget*, const QString&) { return answer; };
    QPushButton* browse = dialog.findChild<QPushButton*>(QStringLiteral("Browse"));

    answer = existing;
    QTest::mouseClick(browse, Qt::LeftButton);
    EXPECT_EQ(dialog.PathEdit()->text(), existing);
    EXPECT_EQ(Bytes(existing), QByteArray("\x01\x02recipe bytes")) << "choosing a file does not empty it";

    answer = created;
    QTest::mouseClick(browse, Qt::LeftButton);
    EXPECT_EQ(dialog.PathEdit()->text(), created);
    EXPECT_TRUE(QFile::exists(created));
    EXPECT_EQ(Bytes(created), QByteArray());

    // Going back to the existing file first gives the failed choice a known path to leave alone.
    // The unwritable path fails because its folder does not exist.
    answer = existing;
    QTest::mouseClick(browse, Qt::LeftButton);
    answer = unwritable;
    QTest::mouseClick(browse, Qt::LeftButton);
    EXPECT_EQ(dialog.PathEdit()->text(), existing) << "a file that cannot be made is not taken";
    EXPECT_FALSE(QFile::exists(unwritable));

    QPushButton* ok = dialog.findChild<QPushButton*>(QStringLiteral("Ok"));
    QTest::mouseClick(ok, Qt::LeftButton);
    // The second click shows that Ok runs the tool again each time with the same settings.
    QTest::mouseClick(ok, Qt::LeftButton);
    QTest::mouseClick(dialog.DownloadButton(), Qt::LeftButton, {}, QPoint(6, dialog.DownloadButton()->height() / 2));
    dialog.PortCombo()->setFocus();
    QTest::keyClick(dialog.PortCombo(), Qt::Key_End);
    QTest::mouseClick(ok, Qt::LeftButton);
    // The order of the runs counts as well as their text. In "download %1 1 6 7 7" the final 7 is
    // the port, reached with the End key, where both uploads had used port 1.
    EXPECT_EQ(tool.m_Runs.join('\n').toStdString(),
              QStringList({QStringLiteral("upload %1 1").arg(existing), QStringLiteral("upload %1 1").arg(existing),
                           QStringLiteral("download %1 1 6 7 7").arg(existing)})
                  .join('\n')
                  .toStdString());
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open for the next task";
    EXPECT_EQ(Bytes(existing), QByteArray("\x01\x02recipe bytes"));
}

} // namespace
