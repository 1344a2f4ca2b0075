// 设置 > 报警设置 and the alarm list's commands through the main window.
#include "CEventAlarmListDlg.h"
#include "CLangSetDlg.h"
#include "CMainFrame.h"
#include "CNewProjectPlc.h"
#include "CNewProjectPlcCom.h"
#include "CNewProjectWizard.h"
#include "CPortCom.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CommandIds.h"
#include "DesignerTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

QPushButton* ButtonNamed(QWidget& a_Dlg, const QString& a_Caption)
{
    for (QPushButton* button : a_Dlg.findChildren<QPushButton*>())
        if (button->text() == a_Caption)
            return button;
    return nullptr;
}

// The list's entry dialog answers with a new alarm at word a_Word.
void AnswerWithAlarm(CEventAlarmListDlg& a_List, quint32 a_Word)
{
    a_List.SetItemEditor([a_Word](CEventDefineItem& a_Item, bool, bool) {
        a_Item.m_Addr.Init(CAddr::Bit, 1);
        a_Item.m_Addr.m_WordAddr = a_Word;
        a_Item.m_Message = QStringLiteral("Alarm");
        return true;
    });
}

// The list edits a copy of one project: when the project closes or another
// one opens, the copy goes with it, unconfirmed edits and all.
TEST(AlarmListCommands, ChangingTheProjectWhileTheListIsShownLeavesTheNextProjectUntouched)
{
    QTemporaryDir dir;
    const QString first = WriteFixtureProject(dir.path(), QStringLiteral("First.HPX"), {1});
    const QString second = WriteFixtureProject(dir.path(), QStringLiteral("Second.HPX"), {1});
    CDesignerHarness designer({QStringLiteral("KM510"), first});
    designer.Frame().show();
    QApplication::setActiveWindow(&designer.Frame());
    ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_SET_ALARM));
    CEventAlarmListDlg* list = designer.Frame().AlarmListDlg();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    AnswerWithAlarm(*list, 4);
    QTest::mouseClick(ButtonNamed(*list, QStringLiteral("增  加")), Qt::LeftButton);
    ASSERT_EQ(list->Table()->rowCount(), 1);

    // A second 报警设置 brings the same list to the front with its edit.
    ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_SET_ALARM));
    EXPECT_EQ(designer.Frame().AlarmListDlg(), list);
    EXPECT_EQ(list->Table()->rowCount(), 1);

    designer.Frame().OpenProjectFile(second);
    ASSERT_EQ(designer.Doc().GetPathName(), second);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(list->Working().m_Items.isEmpty());
    // The list's commands reach only a shown list: no question, no change.
    EXPECT_TRUE(designer.Frame().ExecuteCommand(ID_ALARM_LIST_DELETE));
    EXPECT_TRUE(designer.Frame().ExecuteCommand(ID_ALARM_LIST_MODIFY));
    EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty()) << designer.m_Sink.Texts().join(';').toStdString();

    ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_SET_ALARM));
    EXPECT_EQ(list->Table()->rowCount(), 0);
    QTest::mouseClick(ButtonNamed(*list, QStringLiteral("确  定")), Qt::LeftButton);
    EXPECT_TRUE(designer.Doc().GetProject()->m_EventDefine.m_Items.isEmpty());

    // Shown again and the project closed: nothing is left to reach.
    ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_SET_ALARM));
    AnswerWithAlarm(*list, 5);
    QTest::mouseClick(ButtonNamed(*list, QStringLiteral("增  加")), Qt::LeftButton);
    designer.m_Sink.QueueAnswer(MsgAnswer::No);  // the confirmed empty list is not saved
    ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_FILE_CLOSE_PROJECT));
    ASSERT_EQ(designer.Doc().GetProject(), nullptr);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(designer.Frame().ExecuteCommand(ID_SET_ALARM));
    EXPECT_TRUE(designer.Frame().ExecuteCommand(ID_ALARM_LIST_MODIFY));
    EXPECT_TRUE(designer.Frame().ExecuteCommand(ID_ALARM_LIST_DELETE));

    designer.Frame().OpenProjectFile(first);
    ASSERT_NE(designer.Doc().GetProject(), nullptr);
    EXPECT_TRUE(designer.Doc().GetProject()->m_EventDefine.m_Items.isEmpty()) << "nothing was confirmed";
}

// The alarm list's pop-up commands act on the shown list.
TEST(AlarmListCommands, PopUpCommandsReachTheShownList)
{
    QTemporaryDir dir;
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("Alarms.HPX"), {1});
    CDesignerHarness designer({QStringLiteral("KM510"), path});
    designer.Frame().show();
    QApplication::setActiveWindow(&designer.Frame());
    ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_SET_ALARM));
    CEventAlarmListDlg* list = designer.Frame().AlarmListDlg();
    AnswerWithAlarm(*list, 4);
    QTest::mouseClick(ButtonNamed(*list, QStringLiteral("增  加")), Qt::LeftButton);
    list->Table()->selectRow(0);
    designer.m_Sink.QueueAnswer(MsgAnswer::Yes);
    EXPECT_TRUE(designer.Frame().ExecuteCommand(ID_ALARM_LIST_DELETE));
    EXPECT_EQ(designer.m_Sink.Texts(), QStringList{QStringLiteral("确定删除？")});
    EXPECT_EQ(list->Table()->rowCount(), 0);
    EXPECT_TRUE(designer.Frame().ExecuteCommand(ID_ALARM_LIST_MODIFY));
    EXPECT_EQ(designer.m_Sink.Texts().last(), QStringLiteral("请先选择一行"));
}

// Ports swapped while the list is shown: OK writes the addresses as the
// project now has them, not as they were when the list was shown.
TEST(AlarmListCommands, SwappedPortsReachTheShownList)
{
    QTemporaryDir dir;
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("Swap.HPX"), {1});
    CDesignerHarness designer({QStringLiteral("KM510"), path});
    designer.Frame().show();
    QApplication::setActiveWindow(&designer.Frame());
    CEventDefineItem stored;
    stored.m_Addr.Init(CAddr::Bit, 1);
    stored.m_Addr.m_Port = 0;
    stored.m_Message = QStringLiteral("On COM0");
    designer.Doc().GetProject()->m_EventDefine.m_Items = {stored};
    ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_SET_ALARM));
    CEventAlarmListDlg* list = designer.Frame().AlarmListDlg();
    EXPECT_EQ(list->Table()->item(0, 1)->text(), QStringLiteral("COM0"));
    ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_SET_SWAP_PORTS));
    EXPECT_EQ(list->Table()->item(0, 1)->text(), QStringLiteral("COM1"));
    QTest::mouseClick(ButtonNamed(*list, QStringLiteral("确  定")), Qt::LeftButton);
    EXPECT_EQ(designer.Doc().GetProject()->m_EventDefine.m_Items[0].m_Addr.m_Port, 1);
}

// 通讯设置 takes COM0 out of use while the list is shown: the copy's alarm on
// COM0 falls back to the panel as the project's own did, so OK writes no
// stale COM0 address back, and the alarm added meanwhile is kept.
TEST(AlarmListCommands, PortsResetWhileTheListIsShownReachItsCopy)
{
    QTemporaryDir dir;
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("Ports.HPX"), {1});
    {
        CWX700Doc doc;
        ASSERT_EQ(doc.OnOpenDocument(path), 1);
        CWX700Project& project = *doc.GetProject();
        CPortCom& com0 = *project.GetPortCom(0);
        com0.m_Used = 1;
        com0.m_ProtocolId = 1;
        CEventDefineItem stored;
        stored.m_Addr.Init(CAddr::Word, 1);
        stored.m_Addr.m_Port = 0;
        stored.m_Addr.m_RegName = QStringLiteral("4X");
        stored.m_Addr.m_WordAddr = 7;
        stored.m_Message = QStringLiteral("On COM0");
        project.m_EventDefine.m_Items = {stored};
        ASSERT_EQ(doc.SaveTo(path, 1), 1);
    }
    CDesignerHarness designer({QStringLiteral("KM510"), path});
    designer.Frame().show();
    QApplication::setActiveWindow(&designer.Frame());
    ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_SET_ALARM));
    CEventAlarmListDlg* list = designer.Frame().AlarmListDlg();
    ASSERT_EQ(list->Table()->rowCount(), 1);
    EXPECT_EQ(list->Table()->item(0, 1)->text(), QStringLiteral("COM0"));
    AnswerWithAlarm(*list, 4);
    QTest::mouseClick(ButtonNamed(*list, QStringLiteral("增  加")), Qt::LeftButton);
    ASSERT_EQ(list->Table()->rowCount(), 2);

    designer.m_Sink.QueueAnswer(MsgAnswer::Yes);  // reset what was on the changed port
    const bool stayedOpen = RunModal([&] { designer.Frame().ExecuteCommand(ID_SET_COMM); },
                                     [&](QDialog& a_Dialog) {
        auto& wizard = dynamic_cast<CNewProjectWizard&>(a_Dialog);
        ChooseComboItem(wizard.ProtocolPage()->ComPage(0)->ManufacturerCombo(), 0);
        QTest::mouseClick(wizard.button(QWizard::FinishButton), Qt::LeftButton);
    });
    ASSERT_FALSE(stayedOpen);
    const CAddr& reset = designer.Doc().GetProject()->m_EventDefine.m_Items[0].m_Addr;
    ASSERT_TRUE(reset.IsOnPanel()) << "the project's alarm fell back to the panel";
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->Table()->item(0, 1)->text(), QStringLiteral("LOCAL"));
    EXPECT_EQ(list->Table()->item(0, 2)->text(), QStringLiteral("LW0"));

    QTest::mouseClick(ButtonNamed(*list, QStringLiteral("确  定")), Qt::LeftButton);
    const QList<CEventDefineItem>& items = designer.Doc().GetProject()->m_EventDefine.m_Items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0].m_Addr.IsOnPanel());
    EXPECT_EQ(items[0].m_Addr.m_RegName, QStringLiteral("LW"));
    EXPECT_EQ(items[0].m_Message, QStringLiteral("On COM0"));
    EXPECT_EQ(items[1].m_Addr.m_WordAddr, 4u) << "the unconfirmed addition is kept";
}

// 语言设置 from the menu while the list is shown: its language list offers
// the languages the project now has, as after its own ".." button.
TEST(AlarmListCommands, LanguagesChangedWhileTheListIsShownReachItsLanguageList)
{
    QTemporaryDir dir;
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("Languages.HPX"), {1});
    CDesignerHarness designer({QStringLiteral("KM510"), path});
    designer.Frame().show();
    QApplication::setActiveWindow(&designer.Frame());
    ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_SET_ALARM));
    CEventAlarmListDlg* list = designer.Frame().AlarmListDlg();
    ASSERT_EQ(list->LanguageCombo()->count(), 1);

    const bool stayedOpen = RunModal([&] { designer.Frame().ExecuteCommand(ID_SET_LANGUAGE); },
                                     [&](QDialog& a_Dialog) {
        auto& languages = dynamic_cast<CLangSetDlg&>(a_Dialog);
        ChooseComboItem(languages.CountCombo(), languages.CountCombo()->findText(QStringLiteral("2")));
        QTest::mouseClick(languages.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ASSERT_FALSE(stayedOpen);
    ASSERT_EQ(designer.Doc().GetProject()->m_LangDefine.m_Items.GetCount(), 2);
    EXPECT_EQ(list->LanguageCombo()->count(), 2);
    EXPECT_EQ(list->LanguageCombo()->currentIndex(), 0) << "the stored language stays chosen";
}

} // namespace
