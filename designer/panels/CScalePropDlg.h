#pragma once

#include "CPropPanel.h"

#include <QString>

class CAddr;
class CAddrPropDlg;
class CPanelForm;
class CPositionPropDlg;
class CRegisterEdit;
class CSizePropDlg;
class QComboBox;

// What the bar and the trend panel share: both show a register value between
// a zero-scale and a full-scale value. The data type and width, and the two
// scale values, kept within what the type can hold; the address (its length
// follows the data width), the position and the size. Binding only shows the
// element; the rules write into it only on a user's change, and every such
// change marks the document modified.
class CScalePropDlg : public CPropPanel
{
    Q_OBJECT

public:
    enum DataWidth : quint32 { WidthOneWord = 0, WidthTwoWords = 1, WidthFourWords = 2 };

    CGraphElement* GetElement() const override { return m_pElement; }
    void ClearPanel() override;
    void UpdateFromElement() override;
    void UpdatePosition() override;
    void UpdateSize() override;

    // What a data type of a width can hold.
    static double Highest(quint32 a_Type, quint32 a_Width);
    static double Lowest(quint32 a_Type, quint32 a_Width);

    QComboBox* TypeCombo() const { return m_pType; }
    QComboBox* WidthCombo() const { return m_pWidth; }
    CRegisterEdit* ZeroScaleEdit() const { return m_pZero; }
    CRegisterEdit* FullScaleEdit() const { return m_pFull; }
    CAddrPropDlg* AddrDlg() const { return m_pAddr; }
    CPositionPropDlg* PositionDlg() const { return m_pPosition; }
    CSizePropDlg* SizeDlg() const { return m_pSize; }
    // The range of the type and width shown.
    double LowestValue() const { return m_Lowest; }
    double HighestValue() const { return m_Highest; }

protected:
    // The element's fields that the shared controls edit.
    struct ScaleFields
    {
        CAddr* m_pAddr = nullptr;
        quint32* m_pType = nullptr;
        quint32* m_pWidth = nullptr;
        double* m_pFullScale = nullptr;
        double* m_pZeroScale = nullptr;
    };

    explicit CScalePropDlg(QWidget* a_pParent);

    // The rows of the data type, the data width and the two scale values.
    void AddScaleRows(CPanelForm& a_Form);
    // The position and the size (whose smallest size is the element's)
    // below the rows, then a column with the address.
    void AddSubDialogs(CPanelForm& a_Form, int a_MinWidth, int a_MinHeight);
    // Binds the element and its fields (none: unbinds), then fills the panel.
    void Bind(CGraphElement* a_pElement, const ScaleFields& a_Fields);
    bool CanEdit() const { return m_pElement && !IsUpdating(); }

private:
    // Fills the controls of the bar's or trend's own fields (while the
    // updating flag is set).
    virtual void FillOwnControls() = 0;

    quint32 SelectedType() const;
    quint32 SelectedWidth() const;
    // Offers "4WORD" only for double precision and fixes the width of the
    // floating types. a_Store: a user's change, the element and its address
    // take the width; otherwise it is only shown.
    void RunTypeRules(bool a_Store);
    void RunBounds();
    // Scale values outside the range give way to its ends.
    void ClampScale();
    void ShowScale();
    void LeaveScale(bool a_Full);
    void OnTypeChosen(int a_Index);
    void OnWidthChosen(int a_Index);

    CGraphElement* m_pElement = nullptr;
    ScaleFields m_Fields;
    double m_Lowest = 0;
    double m_Highest = 0;
    // The scale texts last shown: a refused entry puts them back.
    QString m_ZeroText;
    QString m_FullText;
    QComboBox* m_pType = nullptr;
    QComboBox* m_pWidth = nullptr;
    CRegisterEdit* m_pZero = nullptr;
    CRegisterEdit* m_pFull = nullptr;
    CAddrPropDlg* m_pAddr = nullptr;
    CPositionPropDlg* m_pPosition = nullptr;
    CSizePropDlg* m_pSize = nullptr;
};
