/*
 * Tests the dialog for one data transfer and the dialog that lists them, from the widgets through
 * to a saved and reopened project. RunItem() takes the item dialog through load, show, edit, Enter
 * and save, and gives back the resulting item. The list dialog gets its items from an editor
 * callback, which a test replaces with a stub or with RunItem(). Its changes stay in Working()
 * until OK writes them to the project. Questions and refusals are read from the bench's sink,
 * whose answers are queued beforehand.
 */
#include "CAddrPropDlg.h"
#include "CDataTransItemDlg.h"
#include "CDataTransListDlg.h"
#include "CHMIFrame.h"
#include "CNumEdit.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class DataTransDialogsTest : public ::testing::Test
{
protected:
    DataTransDialogsTest()
    {
        // Frame 4 sits at the second position, so a test that loads it can tell the frame's number
        // from its place in the list.
        for (quint16 number : {1, 4}) {
            auto* frame = new CHMIFrame;
            frame->SetID(number);
            m_Bench.Project().AddFrame(frame);
        }
    }

    // Runs the item dialog as a user would: shown, changed by a_Edit, then
    // confirmed with the Enter key; the item it gives.
    template <typename Edit>
    CDataTransItem RunItem(const CDataTransItem* a_pLoad, Edit a_Edit)
    {
        // A null a_pLoad leaves the dialog as it is for a new item; otherwise the item is loaded
        // before the window is shown and edited.
        CDataTransItemDlg dlg(m_Bench.Project());
        if (a_pLoad)
            dlg.LoadFromItem(*a_pLoad);
        dlg.show();
        dlg.activateWindow();
        a_Edit(dlg);
        QTest::keyClick(&dlg, Qt::Key_Return);
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT.
        // After a refused Enter the failure is reported and the item is still read.
        EXPECT_FALSE(dlg.isVisible());
        // Starts from a default item, so what the caller sees comes from SaveToItem() and not from
        // the item that was loaded.
        CDataTransItem item;
        dlg.SaveToItem(item);
        return item;
    }



    QStringList Messages() const { return m_Bench.m_Sink.Texts(); }

    CPanelTestBench m_Bench;
};

TEST_F(DataTransDialogsTest, NewItemStartsTimedWithEveryFieldSetAndReopensUnchanged)
{
    const CDataTransItem item = RunItem(nullptr, [](CDataTransItemDlg& a_Dlg) {
        EXPECT_TRUE(a_Dlg.TimedRadio()->isChecked());
        EXPECT_FALSE(a_Dlg.TriggerEditor()->isVisible());
        EXPECT_FALSE(a_Dlg.ExecutionsEdit()->isEnabled());
    });
    EXPECT_EQ(item.m_Timed, 1u);
    EXPECT_EQ(item.m_TriggerType, 0u);
    EXPECT_EQ(item.m_Period, 10u);
    // The executions field was disabled, yet the item still gets a definite 1 from it.
    EXPECT_EQ(item.m_Executions, 1);
    EXPECT_EQ(item.m_Count, 1);
    EXPECT_EQ(item.m_ValidFrame, 0);
    // Reopened with no edits: loading and saving must give back an equal item.
    const CDataTransItem again = RunItem(&item, [](CDataTransItemDlg& a_Dlg) {
        EXPECT_EQ(a_Dlg.PeriodEdit()->text(), QStringLiteral("10"));
        EXPECT_EQ(a_Dlg.FrameCombo()->currentText(), QStringLiteral("0"));
    });
    EXPECT_TRUE(again.IsEqual(item));
}

TEST_F(DataTransDialogsTest, TriggeredItemKeepsItsPeriodAndBitWidthLeavesTheTrigger)
{
    CDataTransItem stored;
    // Trigger type 2 is entry 1 of the list: the stored type is the index plus 1, which leaves 0
    // for a timed item.
    stored.m_TriggerType = 2;
    stored.m_Period = 33;
    stored.m_ValidFrame = 4;
    // All three addresses start as words, so the change to bits below shows which of them follow
    // the width buttons.
    stored.m_SourceAddr.Init(CAddr::Word, 1);
    stored.m_DestAddr.Init(CAddr::Word, 1);
    stored.m_TriggerAddr.Init(CAddr::Word, 1);
    const CDataTransItem item = RunItem(&stored, [](CDataTransItemDlg& a_Dlg) {
        EXPECT_TRUE(a_Dlg.TriggeredRadio()->isChecked());
        EXPECT_EQ(a_Dlg.TriggerTypeCombo()->currentIndex(), 1);
        EXPECT_EQ(a_Dlg.FrameCombo()->currentText(), QStringLiteral("4"));
        EXPECT_TRUE(a_Dlg.WordRadio()->isChecked());
        // Typed while the item is triggered, so it must not count: the saved period is the loaded
        // 33, not 50.
        TypeInto(a_Dlg.PeriodEdit(), QStringLiteral("50"));
        // The width belongs to the data being moved. Source and destination change to a bit
        // register, while the trigger address stays a word.
        PressSpace(a_Dlg.BitRadio());
    });
    EXPECT_EQ(item.m_Timed, 0u);
    EXPECT_EQ(item.m_TriggerType, 2u);
    EXPECT_EQ(item.m_Period, 33u);
    EXPECT_EQ(item.m_SourceAddr.m_Width, CAddr::Bit);
    EXPECT_EQ(item.m_DestAddr.m_Width, CAddr::Bit);
    EXPECT_EQ(item.m_SourceAddr.m_RegName, QStringLiteral("LW.B")) << "a bit register, with its bit";
    EXPECT_EQ(item.m_DestAddr.m_HasBit, 1u);
    EXPECT_EQ(item.m_TriggerAddr.m_Width, CAddr::Word);
}

// Each address sits in one frame captioned with what it is for, not in a
// frame of its own inside another.
TEST_F(DataTransDialogsTest, EachAddressEditorIsCaptionedWithItsRole)
{
    CDataTransItemDlg dlg(m_Bench.Project());
    QStringList titles;
    for (const QGroupBox* group : dlg.findChildren<QGroupBox*>())
        titles << group->title();
    // Sorted on both sides, as the order of child objects carries no meaning here. A nested frame
    // would add a title and break the match.
    titles.sort();
    QStringList expected{QStringLiteral("数据传输"), QStringLiteral("触发地址"), QStringLiteral("源地址"),
                         QStringLiteral("目标地址")};
    expected.sort();
    EXPECT_EQ(titles, expected);
}

// Shown with the trigger address the dialog is three editors wide; the
// number fields keep a number's width beside their notes.
TEST_F(DataTransDialogsTest, NumberFieldsDoNotStretchWithTheAddressEditors)
{
    CDataTransItemDlg dlg(m_Bench.Project());
    dlg.show();
    PressSpace(dlg.TriggeredRadio());
    ASSERT_TRUE(dlg.TriggerEditor()->isVisible());
    // Takes the dialog to its size hint now that the third editor is visible, so that the widths
    // are compared in the widest layout.
    dlg.adjustSize();
    for (const CNumEdit* edit : {dlg.ExecutionsEdit(), dlg.PeriodEdit(), dlg.CountEdit()})
        EXPECT_LT(edit->width(), dlg.width() / 3) << edit->width() << " of " << dlg.width();
}

TEST_F(DataTransDialogsTest, ProjectWithoutFramesOffersOnlyAllFrames)
{
    // A separate bench, because the fixture's project already has two frames. Entry 0 is offered
    // even when there is no frame to list.
    CPanelTestBench empty;
    CDataTransItemDlg dlg(empty.Project());
    ASSERT_EQ(dlg.FrameCombo()->count(), 1);
    EXPECT_EQ(dlg.FrameCombo()->itemText(0), QStringLiteral("0"));
}

TEST_F(DataTransDialogsTest, ListAddsModifiesRemovesAndRefusesDuplicates)
{
    CDataTransListDlg dlg(m_Bench.Doc());
    dlg.show();
    // Captured by reference in the editor below: the value at the time of each OnAdd() or
    // OnModify() decides the period that call produces.
    quint32 period = 10;
    dlg.SetItemEditor([&](CDataTransItem& a_Item, bool) {
        a_Item.m_Timed = 1;
        a_Item.m_Period = period;
        // True means the user confirmed the entry; the list then still checks it against the other
        // items.
        return true;
    });
    dlg.OnAdd();
    period = 20;
    dlg.OnAdd();
    ASSERT_EQ(dlg.Table()->rowCount(), 2);
    EXPECT_EQ(dlg.Table()->horizontalScrollBar()->maximum(), 0) << "the list opens with every column in view";
    EXPECT_EQ(dlg.Table()->item(1, 1)->text(), QStringLiteral("定时触发"));
    EXPECT_TRUE(Messages().isEmpty());

    dlg.OnAdd();  // period 20 again
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("报警设置条目已存在")});
    EXPECT_EQ(dlg.Working().m_Items.size(), 2);

    // Row 0 has period 10 and the editor now gives 20, which row 1 already has. The change is
    // refused with a second message and row 0 keeps 10; with 30 there is no match and it goes
    // through.
    dlg.Table()->selectRow(0);
    dlg.OnModify();  // the first made equal to the second
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_EQ(dlg.Working().m_Items[0].m_Period, 10u);
    period = 30;
    dlg.Table()->selectRow(0);
    dlg.OnModify();
    EXPECT_EQ(dlg.Working().m_Items[0].m_Period, 30u);

    // With no row selected, deleting only tells the user to select one. No answer is queued
    // because nothing is asked.
    dlg.Table()->clearSelection();
    dlg.OnDelete();
    EXPECT_EQ(Messages().last(), QStringLiteral("请先选择一行"));
    // The row is selected anew for each attempt, so the test does not rely on the selection
    // outliving the previous one.
    dlg.Table()->selectRow(1);
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::No);
    dlg.OnDelete();
    EXPECT_EQ(dlg.Working().m_Items.size(), 2);
    dlg.Table()->selectRow(1);
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::Yes);
    dlg.OnDelete();
    ASSERT_EQ(dlg.Working().m_Items.size(), 1);
    EXPECT_TRUE(m_Bench.Project().m_DataTransList.m_Items.isEmpty()) << "nothing before OK";

    // OK copies the working list to the project. What is left is the former first row, changed
    // from 10 to 30.
    dlg.accept();
    ASSERT_EQ(m_Bench.Project().m_DataTransList.m_Items.size(), 1);
    EXPECT_EQ(m_Bench.Project().m_DataTransList.m_Items[0].m_Period, 30u);
    EXPECT_TRUE(m_Bench.Doc().IsModified());
}

// Finds a button by its exact caption, inner blanks included: 确  定 has two. Gives null when no
// button matches.
QPushButton* ButtonNamed(QWidget& a_Dlg, const QString& a_Caption)
{
    for (QPushButton* button : a_Dlg.findChildren<QPushButton*>())
        if (button->text() == a_Caption)
            return button;
    return nullptr;
}

// A stored project may hold two equal transfers (a file written before
// duplicates were refused): OK with nothing changed keeps both.
TEST_F(DataTransDialogsTest, OkKeepsEveryStoredTransfer)
{
    CDataTransItem stored;
    stored.m_Timed = 1;
    stored.m_Period = 10;
    stored.m_Executions = 1;
    stored.m_Count = 1;
    // Put into the project directly, past the check that the list dialog makes when adding or
    // modifying. OK must not apply that check to items that were already stored.
    m_Bench.Project().m_DataTransList.m_Items = {stored, stored};
    CDataTransListDlg dlg(m_Bench.Doc());
    dlg.show();
    ASSERT_EQ(dlg.Table()->rowCount(), 2);
    QTest::mouseClick(ButtonNamed(dlg, QStringLiteral("确  定")), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(m_Bench.Project().m_DataTransList.m_Items.size(), 2);
}

TEST_F(DataTransDialogsTest, NewTimedItemSurvivesSaveAndReopen)
{
    CDataTransListDlg dlg(m_Bench.Doc());
    dlg.show();
    dlg.SetItemEditor([&](CDataTransItem& a_Item, bool a_New) {
        EXPECT_TRUE(a_New);
        // The item dialog is shown and driven by key events without a modal loop, so it can run to
        // its end inside the list's callback.
        a_Item = RunItem(nullptr, [](CDataTransItemDlg& a_Dlg) {
            PressSpace(a_Dlg.WordRadio());
            TypeInto(a_Dlg.PeriodEdit(), QStringLiteral("10"));
            TypeInto(a_Dlg.CountEdit(), QStringLiteral("5"));
        });
        return true;
    });
    QPushButton* add = ButtonNamed(dlg, QStringLiteral("增  加"));
    QPushButton* ok = ButtonNamed(dlg, QStringLiteral("确  定"));
    // Checked before clicking, as a click needs an existing widget.
    ASSERT_TRUE(add && ok);
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(m_Bench.Project().m_DataTransList.m_Items.size(), 1);
    // Copied from the project before saving, as the reference for what the file gives back.
    const CDataTransItem added = m_Bench.Project().m_DataTransList.m_Items[0];

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Transfer.HPX"));
    // Saving and opening give 1 on success. On failure the collected messages are printed, since
    // they tell the cause.
    ASSERT_EQ(m_Bench.Doc().OnSaveDocument(path), 1) << Messages().join('\n').toStdString();
    // A second document, so the values checked below come from the file and not from the document
    // that was edited.
    CWX700Doc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(path), 1) << Messages().join('\n').toStdString();

    const CDataTransList& transfers = reopened.GetProject()->m_DataTransList;
    ASSERT_EQ(transfers.m_Items.size(), 1);
    const CDataTransItem& item = transfers.m_Items[0];
    EXPECT_EQ(item.m_Timed, 1u);
    EXPECT_EQ(item.m_Period, 10u);
    EXPECT_EQ(item.m_Executions, 1);
    EXPECT_EQ(item.m_Count, 5);
    EXPECT_EQ(item.m_SourceAddr.m_Width, CAddr::Word);
    EXPECT_EQ(item.m_DestAddr.m_Width, CAddr::Word);
    EXPECT_EQ(item.m_SourceAddr.m_RegName, QStringLiteral("LW")) << "a word register, without a bit";
    EXPECT_EQ(item.m_DestAddr.m_HasBit, 0u);
    // The addresses are also compared in their record form, beyond the single fields checked
    // above.
    EXPECT_EQ(item.m_SourceAddr.BuildRecord(), added.m_SourceAddr.BuildRecord());
    EXPECT_EQ(item.m_DestAddr.BuildRecord(), added.m_DestAddr.BuildRecord());
    EXPECT_TRUE(item.IsEqual(added));
}

TEST_F(DataTransDialogsTest, CancelAsksOnlyAfterAChange)
{
    {
        // In a scope of its own, so the first dialog is gone before the second opens. An untouched
        // list closes on Escape without asking.
        CDataTransListDlg dlg(m_Bench.Doc());
        dlg.show();
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_TRUE(Messages().isEmpty());
    }
    CDataTransListDlg dlg(m_Bench.Doc());
    dlg.show();
    // Confirms the item as it was handed in. Adding it is already a change, even though no field
    // was edited.
    dlg.SetItemEditor([](CDataTransItem&, bool) { return true; });
    dlg.OnAdd();
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::No);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::Yes);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    // Two equal entries: one question for each Escape on the changed list, and none from the
    // untouched dialog before it.
    EXPECT_EQ(Messages(), QStringList(2, QStringLiteral("是否放弃可能的更改？")));
    EXPECT_TRUE(m_Bench.Project().m_DataTransList.m_Items.isEmpty());
}

} // namespace
