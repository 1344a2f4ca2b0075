/*
 * Drives the serial port page, its advanced settings dialog and the tabbed page around them
 * through clicks and typed keys, then checks what they show and what they write into a project. A
 * test gives a page the abilities of a port, picks a manufacturer and perhaps a protocol, and lets
 * ApplyToPort or ApplyToProject carry the choices into a CWX700Project. The shared fixture
 * supplies a shown parent window and a recording sink, so messages end up in a list that the tests
 * can count.
 */
#include "AppDir.h"
#include "CByteArray.h"
#include "CHardwareConfig.h"
#include "CNewProjectPlc.h"
#include "CNewProjectPlcCan.h"
#include "CNewProjectPlcCom.h"
#include "CNewProjectPlcComAdv.h"
#include "CNumEdit.h"
#include "CPLCDefine.h"
#include "CPLCManager.h"
#include "CPortCom.h"
#include "CWX700Project.h"
#include "CRecordingMessageSink.h"
#include "MessageSink.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace {

// Manufacturer items of the default library ("(未使用)" first).
constexpr int kModbus = 1;
constexpr int kSiemens = 3;

// The last three arguments are flags, 1 for a line type the port offers. With 0, 1, 1 the page
// lists RS485 and RS422 but not RS232.
HardwarePort SerialPort(int a_Id, const char* a_Name, int a_Rs232, int a_Rs485, int a_Rs422)
{
    HardwarePort port;
    port.m_Id = a_Id;
    port.m_Type = QStringLiteral("serial");
    port.m_DeviceName = QString::fromLatin1(a_Name);
    port.m_Rs232 = a_Rs232;
    port.m_Rs485_2 = a_Rs485;
    port.m_Rs485_4 = a_Rs422;
    return port;
}

HardwarePort CanPort()
{
    HardwarePort port;
    port.m_Id = 3;
    port.m_Type = QStringLiteral("can");
    port.m_DeviceName = QStringLiteral("CAN");
    port.m_Can = 1;
    return port;
}

// Chooses a list item as a user does: the list opened, the item clicked.
void Choose(QComboBox* a_Combo, const QString& a_Text)
{
    // A missing text ends this helper only: ASSERT returns from the function it stands in, so the
    // calling test goes on and later checks may fail too.
    const int target = a_Combo->findText(a_Text);
    ASSERT_GE(target, 0) << a_Text.toStdString();
    // The popup has to be open before the item's rectangle is asked for, because a view that was
    // never shown may not have laid out its rows. The click goes to the viewport, whose
    // coordinates visualRect uses.
    a_Combo->showPopup();
    QAbstractItemView* list = a_Combo->view();
    const QRect item = list->visualRect(list->model()->index(target, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    ASSERT_FALSE(list->isVisible());
}

QStringList Items(const QComboBox* a_Combo)
{
    QStringList items;
    for (int i = 0; i < a_Combo->count(); ++i)
        items << a_Combo->itemText(i);
    return items;
}

// The returned QByteArray is a deep copy, so it stays valid after the local image is destroyed.
QByteArray RecordBytes(const CPortCom& a_Port)
{
    CByteArray image;
    a_Port.Compile(image);
    return QByteArray(reinterpret_cast<const char*>(image.GetData()), image.GetSize());
}

class PortPageTest : public ::testing::Test
{
protected:
    PortPageTest()
    {
        m_Window.show();
        QApplication::setActiveWindow(&m_Window);
    }

    // Members are destroyed in reverse order: first the window with its child pages, then the
    // binding, and the sink last. The sink is therefore still bound while pages close, and the
    // binding does not outlive it.
    CRecordingMessageSink m_Sink;
    CScopedMessageSink m_Binding{&m_Sink};
    QWidget m_Window;
};

struct RecordCase
{
    const char* m_What;
    int m_Port;
    HardwarePort m_Hardware;
    const char* m_Protocol;
    const char* m_Line;
    const char* m_Baud;
    const char* m_DataBits;
    const char* m_Parity;
    const char* m_StopBits;
    const char* m_Station;   // typed; nullptr: no station
    bool m_CutOff;           // "切断" in the advanced settings
    const char* m_Record;    // hex
};

// The records that the chosen settings compile to, byte for byte.
TEST_F(PortPageTest, ChosenSettingsGiveTheirPortRecords)
{
    // The second row differs from the first in each choice, including a port without RS232, so a
    // setting that is ignored or stored in the wrong place shows up in the hex.
    const RecordCase cases[] = {
        {"master, RS232, no parity", 0, SerialPort(0, "COM0", 1, 1, 1), "Modbus RTU Master", "RS232", "9600", "8",
         "无校验", "1", nullptr, false,
         "0000084e80250000010001002c010000050000000500000000004000000104100a000a00"},
        {"slave, RS422, odd parity, cut off", 1, SerialPort(1, "COM1", 0, 1, 1), "Modbus RTU Slave", "RS422",
         "19200", "7", "奇校验", "2", "300", true,
         "0101074f004b0000020102002c01000005000000050000002c014000000100000a000a01"},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.m_What);
        auto* page = new CNewProjectPlcCom(c.m_Port, &m_Window);
        page->show();
        page->SetPortCapabilities(c.m_Hardware);
        // The manufacturer comes first because the protocol and baud lists are disabled while
        // "(未使用)" is selected. The protocol comes before the line settings because it brings
        // defaults of its own, which could replace a setting picked earlier.
        Choose(page->ManufacturerCombo(), page->ManufacturerCombo()->itemText(kModbus));
        Choose(page->ProtocolCombo(), QString::fromUtf8(c.m_Protocol));
        Choose(page->SerialTypeCombo(), QString::fromUtf8(c.m_Line));
        Choose(page->BaudCombo(), QString::fromUtf8(c.m_Baud));
        Choose(page->DataBitsCombo(), QString::fromUtf8(c.m_DataBits));
        Choose(page->ParityCombo(), QString::fromUtf8(c.m_Parity));
        Choose(page->StopBitsCombo(), QString::fromUtf8(c.m_StopBits));
        EXPECT_EQ(page->StationEdit()->isEnabled(), c.m_Station != nullptr);
        if (c.m_Station) {
            page->StationEdit()->setFocus();
            // Selecting the whole entry lets the typed digits replace the 1 shown at first;
            // otherwise 300 would be joined to that digit.
            page->StationEdit()->selectAll();
            QTest::keyClicks(page->StationEdit(), QString::fromLatin1(c.m_Station));
        }
        if (c.m_CutOff) {
            // The dialog starts from the page's current values and writes them back on Confirm, so
            // the cut-off choice reaches the record through the page when ApplyToPort runs below.
            CNewProjectPlcComAdv advanced(page->CurrentValues(), page->DefaultValues(), page);
            advanced.show();
            // The click aims near the left edge at half height, where the indicator is. A button
            // with an indicator may ignore a click in the blank space to the right of its text.
            QTest::mouseClick(advanced.CutOffButton(), Qt::LeftButton, {}, QPoint(6, advanced.CutOffButton()->height() / 2));
            QTest::mouseClick(advanced.findChild<QPushButton*>(QStringLiteral("Confirm")), Qt::LeftButton);
        }
        CWX700Project project;
        ASSERT_EQ(page->ApplyToPort(*project.GetPortCom(c.m_Port)), 1);
        EXPECT_EQ(RecordBytes(*project.GetPortCom(c.m_Port)).toHex().toStdString(), c.m_Record);
        EXPECT_TRUE(m_Sink.m_Messages.isEmpty()) << m_Sink.Texts().join(';').toStdString();
    }
}

TEST_F(PortPageTest, UnusedProtocolAndStationChoices)
{
    // One page goes through the whole test, and each step starts from the state the last one left:
    // unused, slave, master, two changes of port, unused again.
    auto* page = new CNewProjectPlcCom(0, &m_Window);
    page->show();
    page->SetPortCapabilities(SerialPort(0, "COM0", 0, 1, 1));
    EXPECT_EQ(Items(page->SerialTypeCombo()), QStringList({QStringLiteral("RS485"), QStringLiteral("RS422")}));
    EXPECT_EQ(page->ManufacturerCombo()->currentText(), QStringLiteral("(未使用)"));
    EXPECT_FALSE(page->ProtocolCombo()->isEnabled());
    EXPECT_FALSE(page->BaudCombo()->isEnabled());

    Choose(page->ManufacturerCombo(), page->ManufacturerCombo()->itemText(kModbus));
    Choose(page->ProtocolCombo(), QStringLiteral("Modbus RTU Slave"));
    EXPECT_EQ(page->StationEdit()->text(), QStringLiteral("1")) << "a protocol with a station shows 1";
    EXPECT_EQ(page->CompatibleText(0)->text(), QStringLiteral("Modbus RTU masters"));
    EXPECT_EQ(page->CompatibleText(2)->text(), QString());
    // The station is a 16-bit field of the record.
    page->StationEdit()->setFocus();
    page->StationEdit()->selectAll();
    // The digits arrive one by one. 6553 is still in range, but the last 6 would make 65536, one
    // above the limit, so that key is refused and one message is sent.
    QTest::keyClicks(page->StationEdit(), QStringLiteral("65536"));
    EXPECT_EQ(page->StationEdit()->text(), QStringLiteral("6553"));
    ASSERT_EQ(m_Sink.m_Messages.size(), 1);
    EXPECT_EQ(m_Sink.m_Messages[0].m_Text, QStringLiteral("输入越界,可输入范围 ( 0-65535 )"));
    // Emptied and left: 1.
    page->StationEdit()->selectAll();
    QTest::keyClick(page->StationEdit(), Qt::Key_Delete);
    // Moving the focus away is what corrects the empty entry. It becomes 1, not 0, the lower bound
    // named in the message.
    page->BaudCombo()->setFocus();
    EXPECT_EQ(page->StationEdit()->text(), QStringLiteral("1"));

    Choose(page->ProtocolCombo(), QStringLiteral("Modbus RTU Master"));
    EXPECT_FALSE(page->StationEdit()->isEnabled()) << "a protocol without a station";
    EXPECT_EQ(page->StationEdit()->text(), QString());
    EXPECT_EQ(page->SerialTypeCombo()->currentText(), QStringLiteral("RS485")) << "the protocol's default line";

    // A model whose port offers RS232 only: the line type falls back to it;
    // one that still offers RS485 keeps it.
    page->SetPortCapabilities(SerialPort(0, "COM0", 1, 1, 0));
    EXPECT_EQ(page->SerialTypeCombo()->currentText(), QStringLiteral("RS485"));
    page->SetPortCapabilities(SerialPort(0, "COM0", 1, 0, 0));
    EXPECT_EQ(page->SerialTypeCombo()->currentText(), QStringLiteral("RS232"));

    Choose(page->ManufacturerCombo(), QStringLiteral("(未使用)"));
    EXPECT_FALSE(page->SerialTypeCombo()->isEnabled());
    CWX700Project project;
    // Set to 1 beforehand, so the 0 found afterwards must have been written by ApplyToPort.
    project.GetPortCom(0)->m_Used = 1;
    page->ApplyToPort(*project.GetPortCom(0));
    EXPECT_EQ(project.GetPortCom(0)->m_Used, 0u);
}

TEST_F(PortPageTest, AdvancedSettingsStoreOnlyOnConfirm)
{
    auto* page = new CNewProjectPlcCom(0, &m_Window);
    page->SetPortCapabilities(SerialPort(0, "COM0", 1, 1, 1));
    Choose(page->ManufacturerCombo(), page->ManufacturerCombo()->itemText(kModbus));
    // CurrentValues gives access to the page's own values, so this assignment changes the page. 3
    // differs from the default 10, which makes the restore below visible.
    page->CurrentValues()[9] = 3;  // retries, changed earlier
    const AdvancedValues before = page->CurrentValues();
    {
        CNewProjectPlcComAdv advanced(page->CurrentValues(), page->DefaultValues(), page);
        advanced.show();
        EXPECT_EQ(advanced.ValueEdit(9)->text(), QStringLiteral("3"));
        QTest::mouseClick(advanced.findChild<QPushButton*>(QStringLiteral("RestoreDefaults")), Qt::LeftButton);
        EXPECT_EQ(advanced.ValueEdit(9)->text(), QStringLiteral("10"));
        QTest::mouseClick(advanced.findChild<QPushButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
    }
    EXPECT_EQ(page->CurrentValues(), before) << "restore then cancel stores nothing";
    {
        CNewProjectPlcComAdv advanced(page->CurrentValues(), page->DefaultValues(), page);
        advanced.show();
        // Each field is bounded by its record field: a gap is a byte, a
        // packet size 16 bits.
        advanced.ValueEdit(5)->setFocus();
        advanced.ValueEdit(5)->selectAll();
        // 25 fits a byte, but 256 is above 255, so the last key is refused. In the same way 70000
        // stops at 7000 below, because 16 bits hold at most 65535.
        QTest::keyClicks(advanced.ValueEdit(5), QStringLiteral("256"));
        EXPECT_EQ(advanced.ValueEdit(5)->text(), QStringLiteral("25"));
        advanced.ValueEdit(3)->setFocus();
        advanced.ValueEdit(3)->selectAll();
        QTest::keyClicks(advanced.ValueEdit(3), QStringLiteral("70000"));
        EXPECT_EQ(advanced.ValueEdit(3)->text(), QStringLiteral("7000"));
        // Emptied, then confirmed with Enter before the focus moved: 0.
        advanced.ValueEdit(0)->setFocus();
        advanced.ValueEdit(0)->selectAll();
        QTest::keyClick(advanced.ValueEdit(0), Qt::Key_Delete);
        QTest::mouseClick(advanced.findChild<QPushButton*>(QStringLiteral("Confirm")), Qt::LeftButton);
    }
    // Four positions carry the steps above: 0 was emptied, 3 holds 7000, 5 holds 25, and 9 still
    // holds the 3 set before the first dialog. The others keep what the protocol brought.
    const AdvancedValues expected{0, 5, 5, 7000, 256, 25, 16, 10, 0, 3, 1};
    EXPECT_EQ(page->CurrentValues(), expected);
}

// The protocol page: one tab per port of the model, a start tab it lacks
// opens the first, a model without ports shows no page.
TEST_F(PortPageTest, ProtocolPageTabsFollowTheModel)
{
    // The page gets the address of this local through the lambda, so the test can swap the ports
    // in place and call initializePage again. It is declared before the page in order to outlive
    // it.
    CHardwareConfig model;
    model.m_Ports = {SerialPort(0, "COM0", 1, 1, 1), CanPort()};
    // Start tab 5 lies beyond the two tabs this model gives, so the page has to fall back to tab
    // 0.
    CNewProjectPlc page([&model] { return &model; }, 5);
    CWX700Project project;
    for (int port = 0; port < 3; ++port)
        project.GetPortCom(port)->m_Used = 1;
    project.GetPortCan()->m_Used = 1;
    ASSERT_EQ(page.ApplyToProject(project), 1);
    for (int port = 0; port < 3; ++port)
        EXPECT_EQ(project.GetPortCom(port)->m_Used, 0u) << "never shown: every port unused";
    EXPECT_EQ(project.GetPortCan()->m_Used, 0u);

    page.show();
    page.initializePage();
    ASSERT_EQ(page.Tabs()->count(), 2);
    EXPECT_EQ(page.Tabs()->tabText(1), QStringLiteral("CAN"));
    EXPECT_EQ(page.Tabs()->currentIndex(), 0);
    EXPECT_TRUE(page.ComPage(0)->isVisible());
    // No protocol is picked here: the manufacturer's first one comes with it, which gives the
    // identifier 20 below.
    Choose(page.ComPage(0)->ManufacturerCombo(), page.ComPage(0)->ManufacturerCombo()->itemText(kSiemens));
    QTest::mouseClick(page.Tabs(), Qt::LeftButton, {}, page.Tabs()->tabRect(1).center());
    EXPECT_TRUE(page.CanPage()->isVisible());
    EXPECT_FALSE(page.ComPage(0)->isVisible());
    // The first ApplyToProject cleared this flag. It is set again to show that a port without a
    // tab is still cleared when another port is in use.
    project.GetPortCom(1)->m_Used = 1;
    ASSERT_EQ(page.ApplyToProject(project), 1);
    EXPECT_EQ(project.GetPortCom(0)->m_Used, 1u);
    EXPECT_EQ(project.GetPortCom(0)->m_ProtocolId, 20u);
    EXPECT_EQ(project.GetPortCom(1)->m_Used, 0u) << "a port the model lacks";
    EXPECT_EQ(project.GetPortCan()->m_Used, 0u) << "the CAN tab never puts the port in use";

    model.m_Ports.clear();
    page.initializePage();
    EXPECT_EQ(page.Tabs()->count(), 0);
    for (int port = 0; port < 3; ++port)
        EXPECT_FALSE(page.ComPage(port)->isVisible());
    EXPECT_FALSE(page.CanPage()->isVisible());
}

// Settings read back from a project: stored positions outside the lists
// select the first item (so the port is written back with 0, not -1); a
// protocol the library lacks shows "(未使用)".
TEST_F(PortPageTest, LoadingAProjectKeepsEveryPositionValid)
{
    CWX700Project project;
    CPortCom& com0 = *project.GetPortCom(0);
    com0.m_Used = 1;
    com0.m_ProtocolId = 2;  // Modbus RTU Slave
    com0.m_SerialType = 1;
    // Position 12 lies beyond the end of the baud list, as 7 does for parity. 0xFFFFFFFF is -1
    // read as an unsigned 32-bit number, the index a combo box gives when nothing is selected.
    com0.m_BaudIndex = 12;
    com0.m_DataBitsIndex = 1;
    com0.m_ParityIndex = 7;
    com0.m_StopBitsIndex = 0xFFFFFFFF;
    com0.m_PanelIsSlave = 1;
    com0.m_PanelStation = 99;
    com0.m_Retries = 4;
    CPortCom& com1 = *project.GetPortCom(1);
    com1.m_Used = 1;
    com1.m_ProtocolId = 999;

    CNewProjectPlcCom page0(0, &m_Window);
    page0.SetPortCapabilities(SerialPort(0, "COM0", 1, 1, 1));
    page0.LoadFromProject(project);
    EXPECT_EQ(page0.SerialTypeCombo()->currentText(), QStringLiteral("RS485"));
    EXPECT_EQ(page0.BaudCombo()->currentIndex(), 0);
    EXPECT_EQ(page0.ParityCombo()->currentIndex(), 0);
    EXPECT_EQ(page0.StopBitsCombo()->currentIndex(), 0);
    EXPECT_EQ(page0.StationEdit()->text(), QStringLiteral("99"));
    // A second project shows what the page itself holds, as the loaded one still contains the
    // positions outside the lists.
    CWX700Project written;
    page0.ApplyToPort(*written.GetPortCom(0));
    EXPECT_EQ(written.GetPortCom(0)->m_BaudIndex, 0u);
    EXPECT_EQ(written.GetPortCom(0)->m_ParityIndex, 0u);
    EXPECT_EQ(written.GetPortCom(0)->m_StopBitsIndex, 0u);
    EXPECT_EQ(written.GetPortCom(0)->m_Retries, 4u);
    EXPECT_EQ(written.GetPortCom(0)->m_PanelStation, 99u);

    CNewProjectPlcCom page1(1, &m_Window);
    page1.SetPortCapabilities(SerialPort(1, "COM1", 0, 1, 1));
    // The project marks this port as used, but 999 matches no protocol, so the page treats the
    // port as unused rather than keep an identifier it cannot show.
    page1.LoadFromProject(project);
    EXPECT_EQ(page1.ManufacturerCombo()->currentText(), QStringLiteral("(未使用)"));
    EXPECT_FALSE(page1.IsInUse());
}

// A protocol file that cannot be read leaves the lists on the protocol in
// use, so the identifier written is the one that is shown.
TEST_F(PortPageTest, AProtocolThatFailsToLoadLeavesTheProtocolInUse)
{
    CPLCManager::Instance();  // the catalogue is read while the file is sound
    const QString file = GetAppDir(true) + QStringLiteral("lib/plc/Siemens/S7-200_PPI.CFG");
    QFile protocol(file);
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    const QByteArray good = protocol.readAll();
    protocol.close();
    ASSERT_TRUE(protocol.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An unfinished tag is not well-formed XML, so loading fails. The close that follows writes it
    // to disk before a page tries to read it.
    protocol.write("<PLCProtocol");
    protocol.close();

    CNewProjectPlcCom page(0, &m_Window);
    page.show();
    page.SetPortCapabilities(SerialPort(0, "COM0", 1, 1, 1));
    Choose(page.ManufacturerCombo(), page.ManufacturerCombo()->itemText(kModbus));
    Choose(page.ProtocolCombo(), QStringLiteral("Modbus RTU Slave"));
    // Picking the manufacturer loads its first protocol, here the damaged file. The failure has to
    // put both lists back, or Siemens would be shown beside a Modbus identifier.
    Choose(page.ManufacturerCombo(), page.ManufacturerCombo()->itemText(kSiemens));
    EXPECT_EQ(page.ManufacturerCombo()->currentIndex(), kModbus);
    EXPECT_EQ(page.ProtocolCombo()->currentText(), QStringLiteral("Modbus RTU Slave"));
    CWX700Project project;
    page.ApplyToPort(*project.GetPortCom(0));
    EXPECT_EQ(project.GetPortCom(0)->m_ProtocolId, 2u);

    // A first protocol that fails: the port stays unused.
    CNewProjectPlcCom fresh(1, &m_Window);
    fresh.show();
    Choose(fresh.ManufacturerCombo(), fresh.ManufacturerCombo()->itemText(kSiemens));
    EXPECT_EQ(fresh.ManufacturerCombo()->currentIndex(), 0);
    EXPECT_FALSE(fresh.IsInUse());
    EXPECT_EQ(m_Sink.m_Messages.size(), 2) << "the loader's own message, once per attempt";

    // The saved bytes go back so that later tests can load this protocol again; the QFile
    // destructor flushes and closes the file.
    ASSERT_TRUE(protocol.open(QIODevice::WriteOnly | QIODevice::Truncate));
    protocol.write(good);
}

} // namespace
