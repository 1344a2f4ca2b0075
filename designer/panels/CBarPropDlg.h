#pragma once

#include "CScalePropDlg.h"

class CBarGE;
class QComboBox;

// The bar graph's panel: data type and width, zero and full scale, the
// drawing direction, the address, the position and the size (at least 4 x 8
// dots). Turning the bar between vertical and horizontal exchanges its width
// and height.
class CBarPropDlg : public CScalePropDlg
{
    Q_OBJECT

public:
    explicit CBarPropDlg(QWidget* a_pParent = nullptr);

    // A bar, or none.
    void SetElement(CGraphElement* a_pElement) override;

    QComboBox* DirectionCombo() const { return m_pDirection; }

private:
    CBarGE* Bar() const;
    void FillOwnControls() override;
    void OnDirectionChosen(int a_Index);

    QComboBox* m_pDirection = nullptr;
};
