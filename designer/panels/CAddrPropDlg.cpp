/*
 * Shows one register address in a form and writes the user's edits straight into it. The display
 * runs as a chain, FillPorts, OnPortChanged, OnRegisterTypeChanged, UpdateCodeAndLength, where
 * each step settles what the next can offer; the a_User flag passed down it decides whether the
 * address takes the values or is only displayed. CUpdating and m_bSettingValue both block the edit
 * handlers while controls are filled. An owner that fixes the length has to switch its mode on and
 * hand over its value before SetAddr, because binding displays at once.
 */
#include "CAddrPropDlg.h"

#include "CAddr.h"
#include "CHardwareConfig.h"
#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "CPLCDefine.h"
#include "CPanelForm.h"
#include "CWX700Project.h"
#include "ComboUtils.h"
#include "DataModeText.h"
#include "HardwareLibrary.h"
#include "PortPlcDefines.h"
#include "WindowUtils.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

const QString kLocalText = QString::fromUtf16(CAddrPropDlg::kLocal);

// The panel's own register names by width: bit names for a bit address.
QStringList PanelRegisterNames(bool a_Bit)
{
    return a_Bit ? QStringList{QStringLiteral("LW.B"), QStringLiteral("RW.B")}
                 : QStringList{QStringLiteral("LW"), QStringLiteral("RW")};
}

// The panel's RW area (words 0..511; LW has 0..255).
bool IsRwArea(const QString& a_Name)
{
    return a_Name == QLatin1String("RW") || a_Name == QLatin1String("RW.B");
}

quint32 RoundUpToEven(quint32 a_Value)
{
    return a_Value + (a_Value & 1);
}

} // namespace

CAddrPropDlg::CAddrPropDlg(QWidget* a_pParent)
    : CPropDlgBase(a_pParent)
{
    CPanelForm form(this, QStringLiteral("地址"));
    m_pGroup = form.Group();
    form.Row(QStringLiteral("端口:"));
    m_pPort = form.Combo();
    m_pPort->setMinimumWidth(100);
    form.Row(QStringLiteral("站号:"));
    m_pStation = form.Edit();
    m_pStationSpin = form.Spin(m_pStation);
    form.Row(QStringLiteral("连接的设备:"));
    m_pDevice = form.Text();
    form.Row(QStringLiteral("地址类型:"));
    m_pRegister = form.Combo();
    m_pRegister->setMinimumWidth(80);
    m_pIndex = form.Edit(40);
    m_pIndexSpin = form.Spin(m_pIndex);
    form.Row(QStringLiteral("地址值:"));
    m_pWordAddr = form.Edit(72);
    form.Text(QStringLiteral("."));
    m_pBit = form.Edit(40);
    m_pBitSpin = form.Spin(m_pBit);
    form.Row(QStringLiteral("格式(范围):"));
    m_pRange = form.Text();
    form.Row(QStringLiteral("编码:"));
    m_pCode = form.Combo({QStringLiteral("BIN"), QStringLiteral("BCD")});
    form.Row(QStringLiteral("字数:"));
    m_pLength = form.Combo({QStringLiteral("1"), QStringLiteral("2")});
    // A string's length runs to three digits.
    m_pLength->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form.Finish();

    // QComboBox::activated fires for a user's choice only, so refilling the lists from code does
    // not come back here. The address is updated before addrEdited goes out, and addrChanged, sent
    // from OnRegisterTypeChanged, precedes it.
    connect(m_pPort, &QComboBox::activated, this, [this] {
        if (!CanEdit())
            return;
        OnPortChanged(true);
        emit addrEdited();
    });
    connect(m_pRegister, &QComboBox::activated, this, [this] {
        if (!CanEdit())
            return;
        OnRegisterTypeChanged(true);
        emit addrEdited();
    });
    const std::pair<CNumEdit*, quint32 CAddr::*> fields[] = {
        {m_pStation, &CAddr::m_Station}, {m_pIndex, &CAddr::m_Index},
        {m_pWordAddr, &CAddr::m_WordAddr}, {m_pBit, &CAddr::m_Bit}};
    for (const auto& [edit, field] : fields) {
        connect(edit, &QLineEdit::textEdited, this, [this, edit, field] { OnFieldEdited(edit, field); });
        connect(edit, &CNumEdit::focusLost, this, [this, edit, field] { OnFieldEdited(edit, field); });
    }
    // Has to follow the loop: Qt runs slots in connection order, so OnFieldEdited stores the word
    // address before addrChanged is emitted.
    connect(m_pWordAddr, &CNumEdit::focusLost, this, &CAddrPropDlg::OnWordAddrLeft);
    connect(m_pCode, &QComboBox::activated, this, &CAddrPropDlg::OnCodeChosen);
    connect(m_pLength, &QComboBox::activated, this, &CAddrPropDlg::OnLengthChosen);
}

void CAddrPropDlg::SetAddr(CAddr* a_pAddr)
{
    // Only the pointer is kept, so the address has to stay alive until another is bound or
    // ClearAddr is called. Null leaves the controls showing what they last held.
    m_pAddr = a_pAddr;
    UpdateFromElement();
}

void CAddrPropDlg::SetCaption(const QString& a_Caption)
{
    m_pGroup->setTitle(a_Caption);
}

void CAddrPropDlg::UpdateFromElement()
{
    if (!m_pAddr)
        return;
    const CUpdating updating(*this);
    FillPorts(false);
    // OnRegisterTypeChanged returns early when no register is selected and then does not reach
    // this step, so it is repeated here to show code and length regardless.
    UpdateCodeAndLength(false);
}

// The lists then offer the registers of the new width; the address takes the
// one that stands for its old register (its port, word address and bit kept
// where the new register's ranges allow).
void CAddrPropDlg::ChangeWidth(quint32 a_Width)
{
    if (!m_pAddr)
        return;
    // The new width must be stored first, as OnPortChanged and RangesOf read it to choose between
    // bit and word registers. CUpdating does not hold back addrChanged, which the chain emits
    // itself; addrEdited is not emitted.
    m_pAddr->m_Width = a_Width;
    const CUpdating updating(*this);
    FillPorts(true);
}

// The used serial ports whose protocol has registers, then "LOCAL". An
// address on a port that is not among them (the CAN port, a port no longer
// used) keeps it: the port is listed after them, for this address only.
void CAddrPropDlg::FillPorts(bool a_User)
{
    m_pPort->clear();
    bool listed = m_pAddr->IsOnPanel();
    for (int port = 0; port < CWX700Project::kSerialPortCount; ++port) {
        CPortCom* com = g_CurrentProject ? g_CurrentProject->GetPortCom(port) : nullptr;
        if (com && com->HasRegisters()) {
            m_pPort->addItem(g_CurrentHardware.GetPortDeviceName(port));
            listed = listed || m_pAddr->m_Port == port;
        }
    }
    m_pPort->addItem(kLocalText);
    const QString own = m_pAddr->IsOnPanel() ? kLocalText : g_CurrentHardware.GetPortDeviceName(m_pAddr->m_Port);
    if (!listed && !own.isEmpty())
        m_pPort->addItem(own);
    SelectComboString(m_pPort, own);
    OnPortChanged(a_User);
}

int CAddrPropDlg::SelectedPort() const
{
    // Goes by text because an entry's index is not its port number: with port 0 left out and port
    // 1 listed, port 1 stands at index 0.
    const QString text = GetComboText(m_pPort);
    return text == kLocalText ? CAddr::kPanelPort : g_CurrentHardware.FindPortByDeviceName(text);
}

void CAddrPropDlg::OnPortChanged(bool a_User)
{
    const int port = SelectedPort();
    const bool bit = m_pAddr->m_Width == CAddr::Bit;
    QStringList names;
    if (port == CAddr::kPanelPort) {
        if (a_User)
            m_pAddr->m_Port = port;
        m_pStation->setEnabled(false);
        m_pStationSpin->setEnabled(false);
        m_pDevice->setText(kLocalText);
        names = PanelRegisterNames(bit);
    } else {
        const CPLCDefine* define = GetPortPlcDefine(port);
        if (a_User) {
            // Compares with the stored port before that is overwritten below. A real change of
            // port takes the new protocol's default station; choosing the same port again keeps
            // the station.
            if (port != m_pAddr->m_Port && define)
                m_pAddr->m_Station = quint32(define->GetStationDefault());
            m_pAddr->m_Port = port;
        }
        m_pStation->setEnabled(true);
        m_pStationSpin->setEnabled(true);
        if (define) {
            m_bSettingValue = true;
            m_pStation->SetDefault(define->GetStationDefault());
            SetNumEditRange(m_pStation, m_pStationSpin, define->GetStationMin(), define->GetStationMax(), DataModeDec);
            const qint64 station = m_pStation->SetValue(m_pAddr->m_Station);
            // SetValue answers the value the edit shows, which may differ from a stored station
            // outside the protocol's range; merely displaying the address must not alter it.
            if (a_User)
                m_pAddr->m_Station = quint32(station);
            m_bSettingValue = false;
            m_pDevice->setText(define->GetName());
            define->GetRegisterNames(bit ? 1 : 0, names);
        } else {
            // Without a definition names stays empty, so the register list has no selection and
            // OnRegisterTypeChanged stops at its first check, leaving register, word address, bit
            // and index alone.
            m_pDevice->clear();
        }
    }
    m_pRegister->clear();
    m_pRegister->addItems(names);
    // Matched by area rather than by exact name, so a change of width finds the counterpart: RW.B
    // at word width selects entry 1, RW. Any name outside the RW area, such as a PLC register's,
    // falls to entry 0, the LW area.
    if (port == CAddr::kPanelPort)
        ComboSetCurSel(m_pRegister, names.isEmpty() ? kComboError : IsRwArea(m_pAddr->m_RegName) ? 1 : 0);
    else
        SelectComboString(m_pRegister, m_pAddr->m_RegName);
    OnRegisterTypeChanged(a_User);
}

CAddrPropDlg::RegisterRanges CAddrPropDlg::RangesOf(int a_Port, const QString& a_Name) const
{
    RegisterRanges ranges;
    const bool bit = m_pAddr->m_Width == CAddr::Bit;
    if (a_Port == CAddr::kPanelPort) {
        // The panel offers no double word: an address of that width is shown as a word, and
        // becomes one once a user choice is stored. The index part keeps its default, absent.
        ranges.m_Width = bit ? CAddr::Bit : CAddr::Word;
        ranges.m_Word = {true, 0, IsRwArea(a_Name) ? 511 : 255, DataModeDec};
        ranges.m_Bit = {bit, 0, 15, DataModeHex};
        return ranges;
    }
    ranges.m_Width = m_pAddr->m_Width;
    ranges.m_Word = {true, 0, 0, DataModeDec};
    const CPLCDefine* define = GetPortPlcDefine(a_Port);
    const RegisterType* reg = define ? define->FindRegister(bit ? 1 : 0, a_Name) : nullptr;
    if (!reg)
        return ranges;
    ranges.m_Width = quint32(reg->m_AddressWidth);
    ranges.m_Word = {true, reg->m_MinAddress, reg->m_MaxAddress, quint32(reg->m_MasterDataMode)};
    ranges.m_Bit = {reg->m_HasSlave != 0, reg->m_SlaveMin, reg->m_SlaveMax, quint32(reg->m_SlaveDataMode)};
    ranges.m_Index = {reg->m_HasSubIndex != 0, reg->m_SubIndexMin, reg->m_SubIndexMax,
                      quint32(reg->m_SubIndexDataMode)};
    return ranges;
}

// "DDD(0~255)", or with a bit part "DDD.H(0.0~511.F)": one letter a digit of
// the maximum in its radix, the bounds written in it.
QString CAddrPropDlg::RangeTextOf(const RegisterRanges& a_Ranges)
{
    const PartRange& word = a_Ranges.m_Word;
    const PartRange& bit = a_Ranges.m_Bit;
    const QString wordMask = MakeDigitMask(word.m_Mode, word.m_Max);
    const QString wordMin = FormatByDataMode(word.m_Min, word.m_Mode);
    const QString wordMax = FormatByDataMode(word.m_Max, word.m_Mode);
    if (!bit.m_bPresent)
        return QStringLiteral("%1(%2~%3)").arg(wordMask, wordMin, wordMax);
    return QStringLiteral("%1.%2(%3.%4~%5.%6)")
        .arg(wordMask, MakeDigitMask(bit.m_Mode, bit.m_Max), wordMin, FormatByDataMode(bit.m_Min, bit.m_Mode),
             wordMax, FormatByDataMode(bit.m_Max, bit.m_Mode));
}

qint64 CAddrPropDlg::ShowPart(CNumEdit* a_pEdit, CNumSpinButton* a_pSpin, const PartRange& a_Range, qint64 a_Value)
{
    a_pEdit->setEnabled(a_Range.m_bPresent);
    if (a_pSpin)
        a_pSpin->setEnabled(a_Range.m_bPresent);
    // A part the register lacks hands back the stored value untouched, so storing the result later
    // keeps it instead of zeroing it.
    if (!a_Range.m_bPresent)
        return a_Value;
    a_pEdit->SetDefault(a_Range.m_Min);
    SetNumEditRange(a_pEdit, a_pSpin, a_Range.m_Min, a_Range.m_Max, a_Range.m_Mode);
    return a_pEdit->SetValue(a_Value);
}

void CAddrPropDlg::OnRegisterTypeChanged(bool a_User)
{
    if (m_pRegister->currentIndex() < 0)
        return;
    const QString name = GetComboText(m_pRegister);
    const RegisterRanges ranges = RangesOf(SelectedPort(), name);
    m_ShownWidth = ranges.m_Width;
    m_pRange->setText(RangeTextOf(ranges));

    // Coming from a combo handler there is no CUpdating, so this flag alone makes CanEdit refuse
    // whatever the edits signal while their range and value are set. It is cleared before
    // addrChanged is emitted.
    m_bSettingValue = true;
    // The word address edit keeps its fallback of 0 (the lower bound when
    // that is above 0).
    m_pWordAddr->SetDefault(0);
    SetNumEditRange(m_pWordAddr, nullptr, ranges.m_Word.m_Min, ranges.m_Word.m_Max, ranges.m_Word.m_Mode);
    const qint64 word = m_pWordAddr->SetValue(m_pAddr->m_WordAddr);
    const qint64 bit = ShowPart(m_pBit, m_pBitSpin, ranges.m_Bit, m_pAddr->m_Bit);
    const qint64 index = ShowPart(m_pIndex, m_pIndexSpin, ranges.m_Index, m_pAddr->m_Index);
    m_bSettingValue = false;
    if (a_User) {
        m_pAddr->m_RegName = name;
        m_pAddr->m_Width = ranges.m_Width;
        m_pAddr->m_WordAddr = quint32(word);
        m_pAddr->m_HasBit = ranges.m_Bit.m_bPresent ? 1 : 0;
        m_pAddr->m_Bit = quint32(bit);
        m_pAddr->m_HasIndex = ranges.m_Index.m_bPresent ? 1 : 0;
        m_pAddr->m_Index = quint32(index);
    }
    UpdateCodeAndLength(a_User);
    if (a_User)
        emit addrChanged();
}

void CAddrPropDlg::UpdateCodeAndLength(bool a_User)
{
    // The shown register's width is used, not the address's: while binding the two can differ,
    // since m_Width is written for user choices only.
    const quint32 width = m_ShownWidth;
    m_pCode->parentWidget()->setEnabled(width != CAddr::Bit);
    ComboSetCurSel(m_pCode, int(m_pAddr->m_Code));
    m_pLength->parentWidget()->setEnabled(width == CAddr::Word);
    quint32 length = m_pAddr->m_Length;
    if (m_bDataWidthMode) {
        m_pLength->setEnabled(false);
        length = m_OwnerValue == 0 ? (width == CAddr::DoubleWord ? 2 : 1) : m_OwnerValue == 1 ? 2 : 4;
        ShowOnlyLength(length);
    } else if (m_bCharCountMode) {
        m_pLength->setEnabled(false);
        // Two characters fill a word, so 5 of them need (5 + 1) / 2 = 3 words. At other widths the
        // stored length is rounded up to even instead, 3 giving 4.
        length = width == CAddr::Word ? (m_OwnerValue + 1) / 2 : RoundUpToEven(length);
        ShowOnlyLength(length);
    } else {
        if (width == CAddr::DoubleWord)
            length = 2;
        // ShowOnlyLength may have cut the list to one entry; the selection below maps length 1 to
        // index 0 and 2 to index 1, so both entries must be back.
        if (m_pLength->count() != 2) {
            m_pLength->clear();
            m_pLength->addItems({QStringLiteral("1"), QStringLiteral("2")});
        }
        ComboSetCurSel(m_pLength, int(length) - 1);
    }
    if (a_User)
        m_pAddr->m_Length = length;
}

void CAddrPropDlg::ShowOnlyLength(quint32 a_Length)
{
    m_pLength->clear();
    m_pLength->addItem(QString::number(a_Length));
    ComboSetCurSel(m_pLength, 0);
}

void CAddrPropDlg::SetOwnerWidth(quint32 a_WidthCode)
{
    if (!m_pAddr)
        return;
    m_pLength->setEnabled(false);
    m_OwnerValue = a_WidthCode;
    quint32 length = a_WidthCode == 0 ? 1 : a_WidthCode == 1 ? 2 : 4;
    // A one-word owner on a double word register still gets length 2, taken from the register's
    // definition; the panel's own registers skip the lookup.
    if (!m_pAddr->IsOnPanel() && length == 1) {
        const CPLCDefine* define = GetPortPlcDefine(m_pAddr->m_Port);
        const RegisterType* reg = define ? define->FindRegister(0, m_pAddr->m_RegName) : nullptr;
        if (reg && reg->m_AddressWidth == CAddr::DoubleWord)
            length = 2;
    }
    m_pAddr->m_Length = length;
    ShowOnlyLength(length);
}

void CAddrPropDlg::SetOwnerCharCount(quint32 a_Characters)
{
    if (!m_pAddr)
        return;
    m_pLength->setEnabled(false);
    m_OwnerValue = a_Characters;
    quint32 length = (a_Characters + 1) / 2;
    if (m_pAddr->m_Width != CAddr::Word)
        length = RoundUpToEven(length);
    m_pAddr->m_Length = length;
    ShowOnlyLength(length);
}

void CAddrPropDlg::OnFieldEdited(CNumEdit* a_pEdit, quint32 CAddr::*a_Field)
{
    // A disabled edit stands for a part the register lacks; its leftover text must not reach the
    // address.
    if (!CanEdit() || !a_pEdit->isEnabled())
        return;
    const quint32 value = quint32(a_pEdit->GetValue());
    if (m_pAddr->*a_Field == value)
        return;
    m_pAddr->*a_Field = value;
    emit addrEdited();
}

void CAddrPropDlg::OnWordAddrLeft()
{
    if (m_pAddr)
        emit addrChanged();
}

void CAddrPropDlg::OnCodeChosen(int a_Index)
{
    if (!m_pAddr || IsUpdating() || m_pAddr->m_Code == quint32(a_Index))
        return;
    m_pAddr->m_Code = quint32(a_Index);
    emit addrEdited();
}

void CAddrPropDlg::OnLengthChosen(int a_Index)
{
    // Index 0 means length 1 and index 1 length 2. That does not hold for the single entry of
    // ShowOnlyLength, where 4 sits at index 0, so the combo has to be disabled while that list is
    // up.
    if (!m_pAddr || IsUpdating() || m_pAddr->m_Length == quint32(a_Index + 1))
        return;
    m_pAddr->m_Length = quint32(a_Index + 1);
    emit addrEdited();
}
