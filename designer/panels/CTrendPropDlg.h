#pragma once

#include "CScalePropDlg.h"

class CRegisterEdit;
class CTrendGE;
class QScrollBar;

// The trend graph's panel: data type and width, zero and full scale, the
// number of points (2 to the width less 3) and the sample period in 100 ms
// units (at least 1), each with a scroll bar stepping it by one, the address,
// the position and the size (at least 16 x 16 dots). A narrower trend cuts
// its points to what the width holds.
class CTrendPropDlg : public CScalePropDlg
{
    Q_OBJECT

public:
    static constexpr quint32 kMinPoints = 2;
    static constexpr quint32 kDefaultPeriod = 10;

    explicit CTrendPropDlg(QWidget* a_pParent = nullptr);

    // A trend, or none.
    void SetElement(CGraphElement* a_pElement) override;
    void ElementResized() override;

    CRegisterEdit* PointsEdit() const { return m_pPoints; }
    CRegisterEdit* PeriodEdit() const { return m_pPeriod; }
    QScrollBar* PointsScroll() const { return m_pPointsScroll; }
    QScrollBar* PeriodScroll() const { return m_pPeriodScroll; }

private:
    CTrendGE* Trend() const;
    // The most points the trend's width holds.
    qint64 MaxPoints() const;
    void FillOwnControls() override;
    void LeavePoints();
    void LeavePeriod();
    void OnPointsScrolled(int a_Action);
    void OnPeriodScrolled(int a_Action);
    void StorePoints(quint32 a_Points);
    void StorePeriod(quint32 a_Period);

    CRegisterEdit* m_pPoints = nullptr;
    QScrollBar* m_pPointsScroll = nullptr;
    CRegisterEdit* m_pPeriod = nullptr;
    QScrollBar* m_pPeriodScroll = nullptr;
};
