#pragma once

#include "CPositionPropDlg.h"
#include "CPropPanel.h"
#include "CSizePropDlg.h"

#include <array>

class CEventListGE;
class QCheckBox;
class QComboBox;
class QRadioButton;

// The event list's panel: which columns its rows show (serial number, date,
// time) and how date and time are written (order, separator, 2- or 4-digit
// year, day and month without leading zero, with or without seconds); its
// position and size (at least 4 x 8 dots). The date entries are spelt with
// the chosen separator and year. Every change redraws the list and marks the
// document modified; binding only shows the list.
class CEventListPropDlg : public CPropPanel
{
    Q_OBJECT

public:
    static constexpr int kMinWidth = 4;
    static constexpr int kMinHeight = 8;
    static constexpr int kSeparatorCount = 3;

    explicit CEventListPropDlg(QWidget* a_pParent = nullptr);

    // An event list, or none.
    void SetElement(CGraphElement* a_pElement) override;
    CGraphElement* GetElement() const override;
    void ClearPanel() override;
    void UpdateFromElement() override;
    void UpdatePosition() override { m_pPosition->UpdateFromElement(); }
    void UpdateSize() override { m_pSize->UpdateFromElement(); }

    QCheckBox* NumberCheck() const { return m_pNumber; }
    QCheckBox* DateCheck() const { return m_pDate; }
    QComboBox* DateFormatCombo() const { return m_pDateFormat; }
    QRadioButton* SeparatorRadio(int a_Index) const { return m_Separators[size_t(a_Index)]; }
    QCheckBox* FourDigitYearCheck() const { return m_pFourDigitYear; }
    QCheckBox* SuppressZerosCheck() const { return m_pSuppressZeros; }
    QCheckBox* TimeCheck() const { return m_pTime; }
    QComboBox* TimeFormatCombo() const { return m_pTimeFormat; }
    CPositionPropDlg* PositionDlg() const { return m_pPosition; }
    CSizePropDlg* SizeDlg() const { return m_pSize; }

private:
    bool CanEdit() const { return m_pList && !IsUpdating(); }
    // Stores a user's change and redraws the list.
    void Store(quint32 CEventListGE::*a_Field, quint32 a_Value);
    // The four date entries in the list's separator and year, keeping the
    // selected one.
    void RebuildDateFormats();
    void EnableDateControls();
    void OnSeparatorClicked(int a_Index);

    CEventListGE* m_pList = nullptr;
    QCheckBox* m_pNumber = nullptr;
    QCheckBox* m_pDate = nullptr;
    QComboBox* m_pDateFormat = nullptr;
    std::array<QRadioButton*, kSeparatorCount> m_Separators{};
    QCheckBox* m_pFourDigitYear = nullptr;
    QCheckBox* m_pSuppressZeros = nullptr;
    QCheckBox* m_pTime = nullptr;
    QComboBox* m_pTimeFormat = nullptr;
    CPositionPropDlg* m_pPosition = nullptr;
    CSizePropDlg* m_pSize = nullptr;
};
