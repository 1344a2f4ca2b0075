// A project with a function key and two register fields, compiled by the
// designer's Offline simulation and run in the simulator's window with
// mouse presses on the skin's key areas.
#include "CFunckeyGE.h"
#include "CHMIFrame.h"
#include "CMainFrame.h"
#include "CRegisterGE.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CommandIds.h"
#include "DesignerTestSupport.h"
#include "RtElement.h"
#include "RtElementEntry.h"
#include "RtVariable.h"
#include "SimCommandLine.h"
#include "SimDlg.h"
#include "SkinTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

namespace {

constexpr quint32 kWriteKey = 9;  // a key of the panel's keypad row
constexpr quint32 kPlcWord = 40;
constexpr quint32 kPanelWord = 5;

CRegisterGE* Field(int a_Top, quint32 a_Focus)
{
    auto* field = new CRegisterGE;
    field->SetShowBits(4);
    field->SetInputAllowed(1);
    field->SetFocusNumber(a_Focus);
    field->SetLeft(0);
    field->SetTop(a_Top);
    return field;
}

// Port 0 speaks Modbus RTU as master; frame 1 holds the key writing 1234 to
// 4X 40, a field on 4X 40 and a field on LW 5.
QString WriteKeysProject(const QString& a_Dir)
{
    return WriteFixtureProject(a_Dir, QStringLiteral("Keys.HPX"), {1}, [](CWX700Doc& a_Doc) {
        CWX700Project* project = a_Doc.GetProject();
        project->m_PortCom[0].m_Used = 1;
        project->m_PortCom[0].m_ProtocolId = 1;
        CHMIFrame* frame = a_Doc.FindFrame(1);

        auto* key = new CFunckeyGE;
        key->m_KeyCode = kWriteKey;
        key->m_ActionKind = CFunckeyGE::ActionWord;
        key->m_WordSet.SetMode(CFunckeyGE::WordSetConstant);
        key->m_WordSet.SetValue(1234);
        key->m_Addr.m_Port = 0;
        key->m_Addr.m_Width = CAddr::Word;
        key->m_Addr.m_RegName = QStringLiteral("4X");
        key->m_Addr.m_WordAddr = kPlcWord;
        key->SetLeft(150);
        key->SetTop(40);
        key->SetFocusNumber(3);  // after both fields
        key->RecalcSize();
        frame->AddElement(key);

        CRegisterGE* onPlc = Field(0, 1);
        onPlc->m_Addr.CopyFrom(key->m_Addr);
        frame->AddElement(onPlc);
        CRegisterGE* onPanel = Field(20, 2);
        onPanel->m_Addr.Init(CAddr::Word, 1);
        onPanel->m_Addr.m_WordAddr = kPanelWord;
        frame->AddElement(onPanel);
    });
}

class SimulatorOnTheImage {
public:
    explicit SimulatorOnTheImage(const QString& a_Image) : m_Dialog(Line(a_Image), AppDir()) {}

    bool Init() { return m_Dialog.Init(nullptr); }
    CRtRuntime& Runtime() { return m_Dialog.Runtime(); }

    // A click on the skin's area of key a_Code, each change taken by a step.
    void Click(quint32 a_Code)
    {
        const SkinEntry::KeyRect& r = GetSkin(1).keys[a_Code - 1];
        const QPoint at(r.x + r.width / 2, r.y + r.height / 2);
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Runtime().Step();
        Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
        Runtime().Step();
    }
    // Steps the runtime (its ports run in their own threads) until a_Done.
    bool StepUntil(const std::function<bool()>& a_Done)
    {
        for (QDeadlineTimer deadline(20000); !deadline.hasExpired(); QThread::msleep(5)) {
            Runtime().Step();
            if (a_Done())
                return true;
        }
        return false;
    }
    // The address of the field on the PLC word, as the image holds it.
    const CRtAddress& PlcAddress()
    {
        const CRtList& elements = Runtime().Screen().Elements();
        CRtListNode* node = elements.Next(elements.First());  // the key, then the field on the PLC word
        return node->Owner<CRtElementEntry>()->GetElement(Runtime())->Variable(0)->Address();
    }
    uint16_t PlcWord()
    {
        uint8_t value[2] = {};
        Runtime().Plc().Read(PlcAddress(), value);
        return uint16_t(value[0] | value[1] << 8);
    }
    // The LCD dots of a field's rows.
    std::vector<int> Dots(int a_Top)
    {
        const CRtCanvas& lcd = Runtime().Lcd();
        std::vector<int> dots;
        for (int y = a_Top; y < a_Top + 16; ++y)
            for (int x = 0; x < 48; ++x)
                dots.push_back(lcd.GetPixel(x, y));
        return dots;
    }

private:
    static SimCommandLine Line(const QString& a_Image)
    {
        SimCommandLine line;
        line.imagePath = a_Image;
        return line;
    }
    static QString AppDir() { return QStringLiteral(SIM_BIN_DIR); }
    void Send(QEvent::Type a_Type, QPoint a_At, Qt::MouseButton a_Buttons)
    {
        QMouseEvent event(a_Type, a_At, m_Dialog.mapToGlobal(a_At), Qt::LeftButton, a_Buttons, Qt::NoModifier);
        QApplication::sendEvent(&m_Dialog, &event);
    }

    CSimDlg m_Dialog;
};

TEST(KeysEndToEnd, KeyAndKeypadEntryReachTheLcdAndTheSimulatedPlc)
{
    QTemporaryDir dir;
    const QString path = WriteKeysProject(dir.path());
    CDesignerHarness designer({QStringLiteral("KM510"), path});
    ASSERT_NE(designer.Doc().GetProject(), nullptr) << designer.m_Sink.Texts().join(';').toStdString();
    const QString image = designer.SimulatedImage();
    ASSERT_FALSE(image.isEmpty());

    SimulatorOnTheImage simulator(image);
    ASSERT_TRUE(simulator.Init());
    CRtRuntime& runtime = simulator.Runtime();
    // The panel field shows 1234 from the start: the PLC field must come to
    // show the same dots.
    runtime.Registers().SetWord(kPanelWord, 1234);
    ASSERT_TRUE(simulator.StepUntil([&] { return runtime.Screen().FrameNumber() == 1; }));
    const std::vector<int> before = simulator.Dots(0);

    simulator.Click(kWriteKey);
    ASSERT_TRUE(simulator.StepUntil([&] { return simulator.PlcWord() == 1234; }));
    ASSERT_TRUE(simulator.StepUntil([&] { return simulator.Dots(0) == simulator.Dots(20); }))
        << "the PLC field shows 1234";
    const std::vector<int> shows1234 = simulator.Dots(20);
    EXPECT_NE(shows1234, before);

    // Focus on the PLC field, enter, 4, 2, enter; then the same on the panel
    // field, so both show 42.
    for (const quint32 key : {5u, 7u, 13u, 11u, 7u})  // keys 10-18 type 1-9
        simulator.Click(key);
    ASSERT_TRUE(simulator.StepUntil([&] { return simulator.PlcWord() == 42; }));
    for (const quint32 key : {5u, 7u, 13u, 11u, 7u})
        simulator.Click(key);
    ASSERT_TRUE(simulator.StepUntil([&] { return runtime.Registers().GetWord(kPanelWord) == 42; }));
    simulator.Click(6);  // no focus mark on either field
    ASSERT_TRUE(simulator.StepUntil([&] { return simulator.Dots(0) == simulator.Dots(20); }))
        << "the PLC field shows 42";
    EXPECT_NE(simulator.Dots(0), shows1234);
    EXPECT_EQ(simulator.PlcWord(), 42);
}

} // namespace
