#pragma once

#include "CPropDlgBase.h"

class CNumEdit;
class CNumSpinButton;
class QGroupBox;

// Edits the top-left corner of the bound element, in dots, within the
// screen: X from 0 to screen width - element width, Y likewise. Showing an
// element that reaches past the screen's right or bottom edge moves it back
// inside (never below 0); with no panel model loaded (a 0 x 0 screen) it is
// left where it is. A typed or stepped position applies at once.
class CPositionPropDlg : public CPropDlgBase
{
    Q_OBJECT

public:
    explicit CPositionPropDlg(QWidget* a_pParent = nullptr);

    void SetElement(CGraphElement* a_pElement);
    void ClearElement() { m_pElement = nullptr; }
    void SetCaption(const QString& a_Caption);

    void UpdateFromElement() override;
    // Recomputes the ranges from the element's size, keeping the fields' text
    // (the element was resized).
    void RefreshRanges();

    CNumEdit* XEdit() const { return m_pX; }
    CNumEdit* YEdit() const { return m_pY; }
    CNumSpinButton* XSpin() const { return m_pXSpin; }
    CNumSpinButton* YSpin() const { return m_pYSpin; }

signals:
    // The user moved the element.
    void positionEdited();

private:
    void OnEdited(CNumEdit* a_pEdit, void (CGraphElement::*a_Set)(qint32), qint32 (CGraphElement::*a_Get)() const);

    CGraphElement* m_pElement = nullptr;
    QGroupBox* m_pGroup = nullptr;
    CNumEdit* m_pX = nullptr;
    CNumSpinButton* m_pXSpin = nullptr;
    CNumEdit* m_pY = nullptr;
    CNumSpinButton* m_pYSpin = nullptr;
};
