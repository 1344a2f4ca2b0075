// A bar, an ASCII string and a trend on the panel's registers: the bar and
// the trend set up in their property panels with mouse and keys, the project
// compiled by the designer's Offline simulation, and the simulator runtime on
// the compiled image shows the registers' values on its LCD.
#include "CAddrPropDlg.h"
#include "CAsciiGE.h"
#include "CBarGE.h"
#include "CBarPropDlg.h"
#include "CDrawWnd.h"
#include "CHMIFrame.h"
#include "CMainFrame.h"
#include "CNumEdit.h"
#include "CRegisterEdit.h"
#include "CSizePropDlg.h"
#include "CTrendGE.h"
#include "CTrendPropDlg.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CWX700View.h"
#include "DesignerTestSupport.h"
#include "IPropertyPanel.h"
#include "RtRuntime.h"
#include "TestHost.h"
#include "UserInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr quint32 kBarWord = 10;
constexpr quint32 kAsciiWord = 20;
constexpr quint32 kTrendWord = 30;

// Frame 1 of a project of panel model 1 without ports: a bar and a trend as
// the insert tools make them, and an ASCII string of four characters in the
// 8-dot font on LW 20 and 21.
QString WriteProject(const QString& a_Dir)
{
    return WriteFixtureProject(a_Dir, QStringLiteral("Bars.HPX"), {1}, [](CWX700Doc& a_Doc) {
        CHMIFrame* frame = a_Doc.FindFrame(1);
        auto* bar = new CBarGE;
        bar->SetRect(CRect{2, 2, 12, 42});
        frame->AddElement(bar);
        auto* ascii = new CAsciiGE;
        ascii->m_Addr.m_WordAddr = kAsciiWord;
        ascii->m_Addr.m_Length = 2;
        ascii->SetCharCount(4);
        ascii->SetFontSize(0);
        ascii->SetLeft(12);
        ascii->SetTop(2);
        frame->AddElement(ascii);
        auto* trend = new CTrendGE;
        trend->SetRect(CRect{44, 2, 104, 42});
        frame->AddElement(trend);
    });
}

// A click on the element at the dot position (2 view pixels per dot); the
// panel the property pane then shows.
template <class Panel> Panel* Select(CDesignerHarness& a_Designer, int a_X, int a_Y)
{
    QTest::mouseClick(a_Designer.View().Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(2 * a_X, 2 * a_Y));
    IPropertyPanel* panel = a_Designer.View().CurrentElementPanel();
    return panel ? dynamic_cast<Panel*>(panel->Widget()) : nullptr;
}

// Address, full scale and size, as a user sets them in the panel.
template <class Panel> void SetAddressScaleAndSize(Panel& a_Panel, quint32 a_Word, int a_Width, int a_Height)
{
    TypeAndLeave(a_Panel.AddrDlg()->WordAddrEdit(), QString::number(a_Word));
    TypeAndLeave(a_Panel.FullScaleEdit(), QStringLiteral("100"));
    TypeAndLeave(a_Panel.SizeDlg()->WidthEdit(), QString::number(a_Width));
    TypeAndLeave(a_Panel.SizeDlg()->HeightEdit(), QString::number(a_Height));
}

void ShowDesigner(CDesignerHarness& a_Designer)
{
    ASSERT_NE(a_Designer.Doc().GetProject(), nullptr) << a_Designer.m_Sink.Texts().join(';').toStdString();
    a_Designer.Frame().show();
    QApplication::setActiveWindow(&a_Designer.Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a_Designer.Frame()));
}

std::string LcdArt(const CRtCanvas& a_Lcd, int a_Width, int a_Height)
{
    std::string art;
    for (int y = 0; y < a_Height; ++y) {
        for (int x = 0; x < a_Width; ++x)
            art += a_Lcd.GetPixel(x, y) ? '#' : '.';
        art += '\n';
    }
    return art;
}

std::string Golden(const char* a_Name)
{
    std::ifstream file(std::filesystem::path(SIM_GOLDEN_DIR) / a_Name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(BarAsciiTrendEndToEnd, PanelSettingsReachTheLcdThroughOfflineSimulation)
{
    QTemporaryDir dir;
    CDesignerHarness designer({QStringLiteral("KM510"), WriteProject(dir.path())});
    ASSERT_NO_FATAL_FAILURE(ShowDesigner(designer));

    CBarPropDlg* bar = Select<CBarPropDlg>(designer, 7, 20);
    ASSERT_NE(bar, nullptr) << "a click on the bar shows its panel";
    SetAddressScaleAndSize(*bar, kBarWord, 6, 20);
    CTrendPropDlg* trend = Select<CTrendPropDlg>(designer, 70, 20);
    ASSERT_NE(trend, nullptr) << "a click on the trend shows its panel";
    SetAddressScaleAndSize(*trend, kTrendWord, 40, 20);
    TypeAndLeave(trend->PeriodEdit(), QStringLiteral("1"));
    EXPECT_EQ(trend->PointsEdit()->text(), "20");
    EXPECT_TRUE(designer.Doc().IsModified());
    EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty()) << designer.m_Sink.Texts().join(';').toStdString();

    const QString image = designer.SimulatedImage();
    ASSERT_FALSE(image.isEmpty());
    EXPECT_FALSE(designer.Doc().IsModified()) << "saved before the compile";

    TestHost host;  // the ports run inline
    CRtRuntime runtime(host);
    ASSERT_EQ(runtime.LoadImageFile(image.toStdString()), RtLoadResult::kLoaded);
    runtime.Start(192, 64);
    runtime.Step();
    runtime.Registers().SetWord(kBarWord, 50);
    runtime.Registers().SetWord(kAsciiWord, 0x4B4F);      // "OK"
    runtime.Registers().SetWord(kAsciiWord + 1, 0x0021);  // "!" and a zero byte
    // 25 samples of a saw tooth, one a tick: more than the 20 points, so the
    // curve has scrolled and its newest point lies on the trend's last column
    for (int tick = 0; tick < 25; ++tick) {
        runtime.Registers().SetWord(kTrendWord, int16_t(tick % 5 * 25));
        runtime.AdvanceTicks();
        runtime.Step();
    }
    runtime.Step();
    EXPECT_EQ(LcdArt(runtime.Lcd(), 96, 24), Golden("bar_ascii_trend.txt"));
}

// The trend's right handle dragged 30 dots to the left on the canvas: the
// 60-dot trend becomes 30 dots wide and its 57 points become the 27 it holds.
TEST(BarAsciiTrendEndToEnd, ATrendNarrowedOnTheCanvasCutsItsPoints)
{
    QTemporaryDir dir;
    CDesignerHarness designer({QStringLiteral("KM510"), WriteProject(dir.path())});
    ASSERT_NO_FATAL_FAILURE(ShowDesigner(designer));
    CTrendPropDlg* trend = Select<CTrendPropDlg>(designer, 70, 20);
    ASSERT_NE(trend, nullptr);
    TypeAndLeave(trend->PointsEdit(), QStringLiteral("57"));
    CGraphElement* element = trend->GetElement();
    ASSERT_EQ(static_cast<CTrendGE*>(element)->m_Points, 57u);

    CDrawWnd* canvas = designer.View().Canvas();
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 104, 2 * 22));  // the right handle
    QTest::mouseMove(canvas, QPoint(2 * 90, 2 * 22));
    QTest::mouseMove(canvas, QPoint(2 * 74, 2 * 22));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 74, 2 * 22));
    EXPECT_EQ(element->GetRect(), (CRect{44, 2, 74, 42}));
    EXPECT_EQ(static_cast<CTrendGE*>(element)->m_Points, 27u);
    EXPECT_EQ(trend->PointsEdit()->text(), "27");
    EXPECT_EQ(trend->SizeDlg()->WidthEdit()->text(), "30");
}

} // namespace
