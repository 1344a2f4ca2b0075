#pragma once

#include "CPropDlgBase.h"

class CAddr;
class CNumEdit;
class CNumSpinButton;
class QComboBox;
class QGroupBox;
class QLabel;

// Edits one register address: the port (the used serial ports whose protocol
// has registers, and "LOCAL" for the panel's own registers), the station, the
// register type of the port's protocol with its index, the word address and
// bit, the valid range as text, the code and the length. Ranges, radixes and
// widths come from the protocol's register definition, so only what the
// protocol accepts can be entered.
//
// Binding an address only shows it: the address changes only when the user
// edits it (an address on a port that is not offered, such as the CAN port,
// stays where it is). Embedded in the element panels and in the dialogs that
// hold addresses; it tells its owner of every user edit (addrEdited), and, as
// a register type was chosen or the word address field was left,
// addrChanged.
class CAddrPropDlg : public CPropDlgBase
{
    Q_OBJECT

public:
    static constexpr const char16_t* kLocal = u"LOCAL";

    explicit CAddrPropDlg(QWidget* a_pParent = nullptr);

    void SetAddr(CAddr* a_pAddr);
    void ClearAddr() { m_pAddr = nullptr; }
    CAddr* GetAddr() const { return m_pAddr; }
    void SetCaption(const QString& a_Caption);

    // The owner's element fixes the length from its own data width (set
    // before the address is bound).
    void SetDataWidthMode(bool a_On) { m_bDataWidthMode = a_On; }
    // The owner's element fixes the length from a number of characters.
    void SetCharCountMode(bool a_On) { m_bCharCountMode = a_On; }
    // The owner's data width changed (0 byte/word, 1 word, 2 double word).
    void SetOwnerWidth(quint32 a_WidthCode);
    // The owner's data width as bound: shown by UpdateFromElement, the
    // address keeps its length.
    void ShowOwnerWidth(quint32 a_WidthCode) { m_OwnerValue = a_WidthCode; }
    // The owner's number of characters changed.
    void SetOwnerCharCount(quint32 a_Characters);
    // The owner's number of characters as bound: shown by UpdateFromElement,
    // the address keeps its length.
    void ShowOwnerCharCount(quint32 a_Characters) { m_OwnerValue = a_Characters; }
    // The owner changed the address's width (CAddr::Width): the address
    // takes a register of that width.
    void ChangeWidth(quint32 a_Width);

    void UpdateFromElement() override;

    // The controls, for the owner's enable rules.
    QComboBox* PortCombo() const { return m_pPort; }
    CNumEdit* StationEdit() const { return m_pStation; }
    QLabel* DeviceText() const { return m_pDevice; }
    QComboBox* RegisterCombo() const { return m_pRegister; }
    CNumEdit* IndexEdit() const { return m_pIndex; }
    CNumEdit* WordAddrEdit() const { return m_pWordAddr; }
    CNumEdit* BitEdit() const { return m_pBit; }
    CNumSpinButton* BitSpin() const { return m_pBitSpin; }
    QLabel* RangeText() const { return m_pRange; }
    QComboBox* CodeCombo() const { return m_pCode; }
    QComboBox* LengthCombo() const { return m_pLength; }

signals:
    void addrEdited();
    void addrChanged();

private:
    // Valid values of one part of an address.
    struct PartRange
    {
        bool m_bPresent = false;
        qint64 m_Min = 0;
        qint64 m_Max = 0;
        quint32 m_Mode = 1;
    };
    struct RegisterRanges
    {
        quint32 m_Width = 0;
        PartRange m_Word;
        PartRange m_Bit;
        PartRange m_Index;
    };

    // Each step shows the address; a_User: the user made the choice, so the
    // address takes what the choice implies.
    void FillPorts(bool a_User);
    void OnPortChanged(bool a_User);
    void OnRegisterTypeChanged(bool a_User);
    void UpdateCodeAndLength(bool a_User);
    // The port that the selected entry names: -1 for "LOCAL" or an unknown name.
    int SelectedPort() const;
    RegisterRanges RangesOf(int a_Port, const QString& a_Name) const;
    static QString RangeTextOf(const RegisterRanges& a_Ranges);
    // Shows a part in its edit; answers the value shown.
    qint64 ShowPart(CNumEdit* a_pEdit, CNumSpinButton* a_pSpin, const PartRange& a_Range, qint64 a_Value);
    // The length list holding only that length, selected.
    void ShowOnlyLength(quint32 a_Length);

    // User edits.
    bool CanEdit() const { return m_pAddr && !IsUpdating() && !m_bSettingValue; }
    void OnFieldEdited(CNumEdit* a_pEdit, quint32 CAddr::*a_Field);
    void OnWordAddrLeft();
    void OnCodeChosen(int a_Index);
    void OnLengthChosen(int a_Index);

    CAddr* m_pAddr = nullptr;
    bool m_bSettingValue = false;
    bool m_bDataWidthMode = false;
    bool m_bCharCountMode = false;
    quint32 m_OwnerValue = 0;
    // The width that the shown register gives the address.
    quint32 m_ShownWidth = 0;

    QGroupBox* m_pGroup = nullptr;
    QComboBox* m_pPort = nullptr;
    CNumEdit* m_pStation = nullptr;
    CNumSpinButton* m_pStationSpin = nullptr;
    QLabel* m_pDevice = nullptr;
    QComboBox* m_pRegister = nullptr;
    CNumEdit* m_pIndex = nullptr;
    CNumSpinButton* m_pIndexSpin = nullptr;
    CNumEdit* m_pWordAddr = nullptr;
    CNumEdit* m_pBit = nullptr;
    CNumSpinButton* m_pBitSpin = nullptr;
    QLabel* m_pRange = nullptr;
    QComboBox* m_pCode = nullptr;
    QComboBox* m_pLength = nullptr;
};
