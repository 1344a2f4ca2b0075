// 设置 > 报警设置 adds an alarm that is active as soon as the panel runs; the
// designer's Offline simulation compiles the project, and the simulator
// runtime on the compiled image shows the alarm screen with the alarm,
// stamped from the panel clock.
#include "CEventAlarmListDlg.h"
#include "CEventAlarmSetDlg.h"
#include "CEventListGE.h"
#include "CHMIFrame.h"
#include "CMainFrame.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CommandIds.h"
#include "DesignerTestSupport.h"
#include "RtAlarmManager.h"
#include "RtHost.h"
#include "RtRuntime.h"
#include "UserInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <array>
#include <ctime>

namespace {

constexpr quint16 kAlarmFrame = 2;

// The host clock is the machine's: the panel clock follows it.
struct MachineClockHost : IRtHost {
    void Beep() override {}
    void RequestRepaint() override {}
    void Sleep(uint32_t) override {}
    std::time_t Now() override { return std::time(nullptr); }
    bool RunsPortThreads() const override { return false; }
};

using ClockReading = std::array<uint16_t, 6>;

ClockReading ReadPanelClock(CRtRuntime& a_Runtime, IRtHost& a_Host)
{
    const std::tm panel = a_Runtime.Registers().Clock().Get(a_Host.Now());
    return {uint16_t(panel.tm_year + 1900), uint16_t(panel.tm_mon + 1), uint16_t(panel.tm_mday),
            uint16_t(panel.tm_hour), uint16_t(panel.tm_min), uint16_t(panel.tm_sec)};
}

// Frame 1, and the alarm screen 2 with an event list over the whole panel.
QString WriteAlarmProject(const QString& a_Dir)
{
    return WriteFixtureProject(a_Dir, QStringLiteral("Alarms.HPX"), {1, kAlarmFrame}, [](CWX700Doc& a_Doc) {
        a_Doc.SetPanelSize(192, 64);
        a_Doc.FindFrame(kAlarmFrame)->AddElement(new CEventListGE);
    });
}

QPushButton* ButtonNamed(QWidget& a_Dlg, const QString& a_Caption)
{
    for (QPushButton* button : a_Dlg.findChildren<QPushButton*>())
        if (button->text() == a_Caption)
            return button;
    return nullptr;
}

int InkDots(const CRtCanvas& a_Lcd)
{
    int ink = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 192; ++x)
            ink += a_Lcd.GetPixel(x, y) ? 1 : 0;
    return ink;
}

TEST(AlarmsEndToEnd, AlarmAddedInTheDialogShowsOnTheAlarmScreenWithThePanelTime)
{
    QTemporaryDir dir;
    CDesignerHarness designer({QStringLiteral("KM510"), WriteAlarmProject(dir.path())});
    ASSERT_NE(designer.Doc().GetProject(), nullptr) << designer.m_Sink.Texts().join(';').toStdString();
    designer.Frame().show();
    QApplication::setActiveWindow(&designer.Frame());

    ASSERT_TRUE(designer.Frame().ExecuteCommand(ID_SET_ALARM));
    CEventAlarmListDlg* list = designer.Frame().AlarmListDlg();
    ASSERT_TRUE(list && list->isVisible());
    ChooseEntry(list->AlarmFrameCombo(), QString::number(kAlarmFrame));
    // A bit alarm that triggers at 0: the panel's bit LW.B0.0 is 0 from the start.
    RunModal([&] { QTest::mouseClick(ButtonNamed(*list, QStringLiteral("增  加")), Qt::LeftButton); },
             [](QDialog& a_Dialog) {
                 auto& entry = dynamic_cast<CEventAlarmSetDlg&>(a_Dialog);
                 PressSpace(entry.OffRadio());
                 TypeInto(entry.MessageEdit(), QStringLiteral("HOT"));
                 QTest::mouseClick(entry.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                                   Qt::LeftButton);
             });
    ASSERT_EQ(list->Table()->rowCount(), 1) << designer.m_Sink.Texts().join(';').toStdString();
    QTest::mouseClick(ButtonNamed(*list, QStringLiteral("确  定")), Qt::LeftButton);
    ASSERT_EQ(designer.Doc().GetProject()->m_EventDefine.m_Items.size(), 1);

    const QString image = designer.SimulatedImage();
    ASSERT_FALSE(image.isEmpty());
    MachineClockHost host;
    CRtRuntime runtime(host);
    ASSERT_EQ(runtime.LoadImageFile(image.toStdString()), RtLoadResult::kLoaded);
    runtime.Start(192, 64);
    ASSERT_EQ(runtime.Alarms().Count(), 1u);
    const ClockReading before = ReadPanelClock(runtime, host);
    runtime.Step();
    runtime.Step();  // the alarm screen draws at the step after it was posted
    const ClockReading after = ReadPanelClock(runtime, host);

    EXPECT_EQ(runtime.Screen().FrameNumber(), kAlarmFrame);
    EXPECT_TRUE(runtime.Alarms().IsAlarmScreenShown());
    const CRtListNode* active = runtime.Alarms().ActiveList().First();
    ASSERT_NE(active, nullptr) << "active at once";
    const ClockReading stamp = active->Owner<CRtAlarm>()->Stamp();
    EXPECT_LE(before, stamp);
    EXPECT_LE(stamp, after);
    EXPECT_GT(InkDots(runtime.Lcd()), 0) << "the alarm row is drawn";
}

} // namespace
