// A project with a timed bit transfer whose destination drives a lamp,
// compiled by the designer's Offline simulation; the simulator runtime on the
// compiled image shows the lamp change once the interval has passed.
#include "CDataTransItem.h"
#include "CHMIFrame.h"
#include "CLedGE.h"
#include "CMainFrame.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CommandIds.h"
#include "DesignerTestSupport.h"
#include "RtHost.h"
#include "RtRuntime.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <vector>

namespace {

constexpr quint32 kSourceWord = 10;
constexpr quint32 kLampWord = 20;
// Counted in runtime ticks, which the test advances by hand, so no real time has to pass.
constexpr quint32 kInterval = 10;

// A host without side effects: beeps, repaints and sleeps do nothing, the clock stands still, and
// no port threads are reported, so the test moves the runtime only through its own calls.
struct InlineHost : IRtHost {
    void Beep() override {}
    void RequestRepaint() override {}
    void Sleep(uint32_t) override {}
    std::time_t Now() override { return 1700000000; }
    bool RunsPortThreads() const override { return false; }
};

// Only the word is chosen here; the bit stays as Init leaves it. The test relies on that being the
// lowest bit, since it writes 1 to the source word and expects 1 in the lamp word.
CAddr PanelBit(quint32 a_Word)
{
    CAddr addr;
    addr.Init(CAddr::Bit, 1);
    addr.m_WordAddr = a_Word;
    return addr;
}

// The lamp and the transfer's destination share kLampWord, so a change in the lamp's dots shows
// that the copied bit also reached the screen.
QString WriteTransferProject(const QString& a_Dir)
{
    return WriteFixtureProject(a_Dir, QStringLiteral("Transfer.HPX"), {1}, [](CWX700Doc& a_Doc) {
        auto* lamp = new CLedGE;
        lamp->m_Addr.CopyFrom(PanelBit(kLampWord));
        lamp->SetLeft(0);
        lamp->SetTop(0);
        a_Doc.FindFrame(1)->AddElement(lamp);
        CDataTransItem transfer;
        transfer.m_Timed = 1;
        transfer.m_Period = kInterval;
        transfer.m_Executions = 0;
        transfer.m_SourceAddr.CopyFrom(PanelBit(kSourceWord));
        transfer.m_DestAddr.CopyFrom(PanelBit(kLampWord));
        EXPECT_EQ(a_Doc.GetProject()->m_DataTransList.AddItem(transfer), 1);
    });
}

// Covers the 16 by 16 dots from the LCD's top left corner, where the project places the lamp.
std::vector<int> LampDots(const CRtRuntime& a_Runtime)
{
    std::vector<int> dots;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            dots.push_back(a_Runtime.Lcd().GetPixel(x, y));
    return dots;
}

TEST(TransfersEndToEnd, TimedTransferSwitchesTheLampAfterItsInterval)
{
    QTemporaryDir dir;
    const QString path = WriteTransferProject(dir.path());
    CDesignerHarness designer({QStringLiteral("KM510"), path});
    ASSERT_NE(designer.Doc().GetProject(), nullptr) << designer.m_Sink.Texts().join(';').toStdString();
    const QString image = designer.SimulatedImage();
    ASSERT_FALSE(image.isEmpty());

    // Declared before the runtime, which is built on it, so it is destroyed after it.
    InlineHost host;
    CRtRuntime runtime(host);
    ASSERT_EQ(runtime.LoadImageFile(image.toStdString()), RtLoadResult::kLoaded);
    runtime.Start(192, 64);
    runtime.Step();
    ASSERT_EQ(runtime.DataTransfer().Count(), 1u);
    const std::vector<int> off = LampDots(runtime);
    // Set only after the unlit dots are recorded.
    runtime.Registers().SetWord(kSourceWord, 1);
    // Runs ticks 1 to 9; the tenth, which completes the interval, follows the checks.
    for (quint32 tick = 1; tick < kInterval; ++tick) {
        runtime.AdvanceTicks();
        runtime.Step();
    }
    EXPECT_EQ(runtime.Registers().GetWord(kLampWord), 0) << "not before the interval";
    EXPECT_EQ(LampDots(runtime), off);
    runtime.AdvanceTicks();
    runtime.Step();
    runtime.Step();  // the lamp reads its bit at the next refresh
    EXPECT_EQ(runtime.Registers().GetWord(kLampWord), 1);
    EXPECT_NE(LampDots(runtime), off);
}

} // namespace
