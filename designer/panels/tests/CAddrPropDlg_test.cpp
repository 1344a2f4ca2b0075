/*
 * Drives the address editor through its widgets as a user would and checks both the bound CAddr
 * and what the controls then show. The fixture places an editor on a bench with three configured
 * ports; Bind gives it a fresh address, and helpers from the test support choose entries, type
 * text and click spin buttons. The cases cover which ports and registers are offered, the limits
 * on typed numbers, the signals to the owner, lengths fixed by the owner, and binding that must
 * leave the address alone.
 */
#include "CAddr.h"
#include "CAddrPropDlg.h"
#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Keeps the list's order, so comparisons check the sequence of the entries as well as their
// presence.
QStringList Entries(const QComboBox* a_pCombo)
{
    QStringList entries;
    for (int i = 0; i < a_pCombo->count(); ++i)
        entries.append(a_pCombo->itemText(i));
    return entries;
}

// The address editor on a project whose COM0 speaks Modbus RTU Master, COM1
// the S7-200 protocol and whose CAN port speaks CANopen.
class AddrPropDlgTest : public ::testing::Test
{
protected:
    // The ports are given in the order COM0, COM1, CAN. Taking them as a parameter lets a derived
    // fixture run the same set-up with other protocols.
    explicit AddrPropDlgTest(CPanelTestBench::Ports a_Ports = {CPanelTestBench::kModbusMaster,
                                                               CPanelTestBench::kSiemensPpi,
                                                               CPanelTestBench::kCanOpen})
        : m_Bench(a_Ports)
    {
        m_pDlg = new CAddrPropDlg;
        m_Bench.Host(m_pDlg);
    }

    // A fresh address of that width on the panel's own registers, bound.
    void Bind(quint32 a_Width)
    {
        m_Addr.Init(a_Width, 1);
        m_pDlg->SetAddr(&m_Addr);
    }

    // What the editor edits outlives it.
    CAddr m_Addr;
    // Members are destroyed in reverse order of declaration, so the bench goes before m_Addr.
    // Swapping the two would end the address first.
    CPanelTestBench m_Bench;
    CAddrPropDlg* m_pDlg = nullptr;
};

// Chooses a port and a register for an address of the given width and checks the range text, which
// fields are enabled and what the address now holds. The 4X32 row starts as a word and ends as a
// double word, since the register decides the width.
TEST_F(AddrPropDlgTest, OffersTheUsedPortsWithRegistersAndTheRangeOfEachRegister)
{
    struct Case
    {
        quint32 m_Width;
        const char* m_Port;
        const char* m_Register;
        const char* m_Range;
        bool m_Station;
        bool m_Bit;
        bool m_Index;
        quint32 m_WidthAfter;
    };
    const Case cases[] = {
        {CAddr::Word, "LOCAL", "LW", "DDD(0~255)", false, false, false, CAddr::Word},
        {CAddr::Word, "LOCAL", "RW", "DDD(0~511)", false, false, false, CAddr::Word},
        {CAddr::Bit, "LOCAL", "LW.B", "DDD.H(0.0~255.F)", false, true, false, CAddr::Bit},
        {CAddr::Bit, "LOCAL", "RW.B", "DDD.H(0.0~511.F)", false, true, false, CAddr::Bit},
        {CAddr::Bit, "COM0", "4X.B", "DDDDD.DD(1.0~65536.15)", true, true, false, CAddr::Bit},
        {CAddr::Word, "COM0", "4X32", "DDDDD(1~65535)", true, false, false, CAddr::DoubleWord},
        {CAddr::Bit, "COM1", "V", "DDDDD.O(0.0~10239.7)", true, true, false, CAddr::Bit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_Port) + " " + c.m_Register);
        // Binding anew for each row keeps the port, register and width left by the previous row
        // from affecting this one.
        Bind(c.m_Width);
        EXPECT_EQ(Entries(m_pDlg->PortCombo()), (QStringList{"COM0", "COM1", "LOCAL"})) << "the CAN port is never offered";
        ChooseEntry(m_pDlg->PortCombo(), c.m_Port);
        ChooseEntry(m_pDlg->RegisterCombo(), c.m_Register);
        EXPECT_EQ(m_pDlg->RangeText()->text(), c.m_Range);
        EXPECT_EQ(m_pDlg->StationEdit()->isEnabled(), c.m_Station);
        EXPECT_EQ(m_pDlg->BitEdit()->isEnabled(), c.m_Bit);
        EXPECT_EQ(m_pDlg->IndexEdit()->isEnabled(), c.m_Index);
        EXPECT_EQ(m_Addr.m_RegName, c.m_Register);
        EXPECT_EQ(m_Addr.m_Width, c.m_WidthAfter);
        EXPECT_EQ(m_Addr.m_HasBit, c.m_Bit ? 1u : 0u);
    }
    // Relies on the last row of the table having left COM1 selected; a row added after it with
    // another port would change this text.
    EXPECT_EQ(m_pDlg->DeviceText()->text(), "Siemens S7-200 (PPI)");
}

TEST_F(AddrPropDlgTest, WordAddressesAreRefusedAboveTheRegistersMaximum)
{
    Bind(CAddr::Word);
    // The digits arrive one at a time: 3 and 30 are accepted, 300 exceeds 255 and is refused, so
    // 30 remains and a single message appears.
    TypeInto(m_pDlg->WordAddrEdit(), "300");
    EXPECT_EQ(m_Addr.m_WordAddr, 30u) << "LW ends at 255";
    EXPECT_EQ(m_Bench.m_Sink.m_Messages.size(), 1) << "the range message";
    ChooseEntry(m_pDlg->RegisterCombo(), "RW");
    TypeInto(m_pDlg->WordAddrEdit(), "511");
    EXPECT_EQ(m_Addr.m_WordAddr, 511u);
    EXPECT_EQ(m_Addr.m_RegName, "RW");
    // 511 was valid for RW but lies beyond LW's 255, so switching registers resets it to 0 instead
    // of cutting it to 255.
    ChooseEntry(m_pDlg->RegisterCombo(), "LW");
    EXPECT_EQ(m_Addr.m_WordAddr, 0u) << "an address outside the new range falls back to 0";
    EXPECT_EQ(m_pDlg->WordAddrEdit()->text(), "0");
}

// Separates the two signals: addrEdited comes with each accepted keystroke, while addrChanged
// waits until the field is left.
TEST_F(AddrPropDlgTest, TypingChangesTheAddressAtEachKeystrokeAndLeavingTellsTheOwner)
{
    Bind(CAddr::Bit);
    QSignalSpy changed(m_pDlg, &CAddrPropDlg::addrChanged);
    QSignalSpy edited(m_pDlg, &CAddrPropDlg::addrEdited);
    TypeInto(m_pDlg->WordAddrEdit(), "1");
    EXPECT_EQ(m_Addr.m_WordAddr, 1u);
    QTest::keyClick(m_pDlg->WordAddrEdit(), Qt::Key_2);
    EXPECT_EQ(m_Addr.m_WordAddr, 12u);
    // One signal for the typed 1 and one for the 2 that makes it 12.
    EXPECT_EQ(edited.size(), 2);
    EXPECT_TRUE(changed.isEmpty());
    QTest::keyClick(m_pDlg->WordAddrEdit(), Qt::Key_Tab);
    EXPECT_EQ(changed.size(), 1);

    // the bit part is hexadecimal, stepped by its spin button within 0..F
    TypeInto(m_pDlg->BitEdit(), "e");
    EXPECT_EQ(m_pDlg->BitEdit()->text(), "E");
    // Three steps up from E, which is 14, would give 17; the spin button stops at F, which is 15.
    ClickSpin(m_pDlg->BitSpin(), true, 3);
    EXPECT_EQ(m_Addr.m_Bit, 15u);
}

TEST_F(AddrPropDlgTest, AnotherPortResetsTheStationAndTheSamePortKeepsIt)
{
    Bind(CAddr::Word);
    ChooseEntry(m_pDlg->PortCombo(), "COM1");
    EXPECT_EQ(m_Addr.m_Port, 1);
    EXPECT_EQ(m_Addr.m_Station, 2u) << "the S7-200 default station";
    TypeInto(m_pDlg->StationEdit(), "7");
    EXPECT_EQ(m_Addr.m_Station, 7u);
    // Choosing the port that is already selected must not count as a change, or the typed station
    // 7 would fall back to the default 2.
    ChooseEntry(m_pDlg->PortCombo(), "COM1");
    EXPECT_EQ(m_Addr.m_Station, 7u);
    ChooseEntry(m_pDlg->PortCombo(), "COM0");
    EXPECT_EQ(m_Addr.m_Station, 1u) << "the Modbus default station";
    // Typed digit by digit like the word address above: 30 is accepted and the last 0 is refused
    // because 300 is over 247.
    TypeInto(m_pDlg->StationEdit(), "300");
    EXPECT_EQ(m_Addr.m_Station, 30u) << "Modbus stations end at 247";
}

TEST_F(AddrPropDlgTest, ADoubleWordAddressMovedToTheLocalRegistersBecomesAWordAddress)
{
    Bind(CAddr::Word);
    ChooseEntry(m_pDlg->PortCombo(), "COM0");
    ChooseEntry(m_pDlg->RegisterCombo(), "4X32");
    EXPECT_EQ(m_Addr.m_Width, CAddr::DoubleWord);
    EXPECT_EQ(m_Addr.m_Length, 2u);
    // isEnabledTo asks about the controls up to the editor itself, so the state of the window
    // around it does not affect the answer.
    EXPECT_TRUE(m_pDlg->CodeCombo()->isEnabledTo(m_pDlg));
    EXPECT_FALSE(m_pDlg->LengthCombo()->isEnabledTo(m_pDlg)) << "a double word is always 2 words";
    ChooseEntry(m_pDlg->PortCombo(), "LOCAL");
    // Leaving COM0 takes the 4X32 register away, so the width returns to a word, the register
    // becomes LW and the length can be chosen again.
    EXPECT_EQ(m_Addr.m_Width, CAddr::Word);
    EXPECT_EQ(m_Addr.m_RegName, "LW");
    EXPECT_TRUE(m_pDlg->LengthCombo()->isEnabledTo(m_pDlg));
    ChooseEntry(m_pDlg->CodeCombo(), "BCD");
    ChooseEntry(m_pDlg->LengthCombo(), "1");
    EXPECT_EQ(m_Addr.m_Code, 1u);
    EXPECT_EQ(m_Addr.m_Length, 1u);
}

TEST_F(AddrPropDlgTest, OwnersThatFixTheLengthGetItFromTheirWidthOrCharacters)
{
    struct Case
    {
        bool m_DataWidth;
        quint32 m_Value;
        quint32 m_Width;
        quint32 m_Length;
    };
    // With a character count, two characters share a word and the result is rounded up: 5
    // characters need 3 words, or 4 when the address counts in double words. With a data width,
    // the values 0, 1 and 2 give 1, 2 and 4 words.
    const Case cases[] = {
        {false, 5, CAddr::Word, 3}, {false, 4, CAddr::Word, 2}, {false, 5, CAddr::DoubleWord, 4},
        {true, 0, CAddr::Word, 1},  {true, 1, CAddr::Word, 2},  {true, 2, CAddr::Word, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_DataWidth << " " << c.m_Value << " " << c.m_Width);
        // A separate editor for each case starts without the mode set by the case before. It is
        // deleted at the end of the pass, before the local address it is bound to goes out of
        // scope.
        auto* dlg = new CAddrPropDlg;
        m_Bench.Host(dlg);
        // The two modes are set as opposites, so exactly one way of fixing the length is active,
        // and the matching owner call below supplies its number.
        dlg->SetDataWidthMode(c.m_DataWidth);
        dlg->SetCharCountMode(!c.m_DataWidth);
        CAddr addr;
        addr.Init(c.m_Width, 1);
        dlg->SetAddr(&addr);
        c.m_DataWidth ? dlg->SetOwnerWidth(c.m_Value) : dlg->SetOwnerCharCount(c.m_Value);
        EXPECT_EQ(addr.m_Length, c.m_Length);
        // The list shrinks to the one length in force and is disabled, so the user cannot pick a
        // length that disagrees with the owner.
        EXPECT_EQ(Entries(dlg->LengthCombo()), QStringList{QString::number(c.m_Length)});
        EXPECT_FALSE(dlg->LengthCombo()->isEnabled());
        delete dlg;
    }
}

// Binding shows the address and changes none of it: an address on the CAN
// port, one with a station or a word address outside its protocol's range.
TEST_F(AddrPropDlgTest, BindingShowsTheAddressAsStored)
{
    struct Case
    {
        qint32 m_Port;
        const char* m_Register;
        quint32 m_Width;
        quint32 m_Station;
        quint32 m_WordAddr;
        const char* m_Shown;
    };
    // Each row breaks a different rule: a port missing from the offered list, a station above 247
    // with a word address beyond the register's range, and RW 600 where RW ends at 511.
    const Case cases[] = {
        {3, "OD", CAddr::Word, 5, 0x2000, "CAN"},
        {0, "4X", CAddr::Word, 999, 70000, "COM0"},
        {-1, "RW", CAddr::Word, 0, 600, "LOCAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Register);
        CAddr addr;
        // Init comes first and the out-of-range values are written directly afterwards, which
        // avoids the checks the editor applies to typed input.
        addr.Init(c.m_Width, 1);
        addr.m_Port = c.m_Port;
        addr.m_RegName = c.m_Register;
        addr.m_Station = c.m_Station;
        addr.m_WordAddr = c.m_WordAddr;
        // The copy is taken before binding, so any correction made while showing the address would
        // appear as a difference below.
        CAddr before;
        before.CopyFrom(addr);
        m_pDlg->SetAddr(&addr);
        EXPECT_EQ(m_pDlg->PortCombo()->currentText(), c.m_Shown);
        EXPECT_EQ(addr.BuildRecord(), before.BuildRecord());
        EXPECT_EQ(addr.m_Port, before.m_Port);
        EXPECT_EQ(addr.m_Station, before.m_Station);
        EXPECT_EQ(addr.m_WordAddr, before.m_WordAddr);
    }
}

// COM1 is used, but its protocol is not in the library: it has no registers.
class AddrPropDlgPortsTest : public AddrPropDlgTest
{
protected:
    // COM0 keeps its Modbus protocol, so the list still holds one serial port and the missing COM1
    // stands out.
    AddrPropDlgPortsTest() : AddrPropDlgTest({CPanelTestBench::kModbusMaster, CPanelTestBench::kNoSuchProtocol, 0}) {}
};

TEST_F(AddrPropDlgPortsTest, APortWhoseProtocolHasNoRegistersIsNotOffered)
{
    Bind(CAddr::Word);
    // COM1 is left out although it is configured, because there would be no register to choose on
    // it. LOCAL is offered regardless.
    EXPECT_EQ(Entries(m_pDlg->PortCombo()), (QStringList{"COM0", "LOCAL"}));
}

} // namespace
