#pragma once

#include "CPropDlgBase.h"

class CNumEdit;
class CNumSpinButton;

// Edits a function key's focus number (1..65535, 65535: out of the focus
// order) and its size: width from 4 to what the screen leaves right of the
// key, height from 4 to what it leaves below. Every change applies at once;
// an empty field counts as its lower bound.
class CFocusPropDlg : public CPropDlgBase
{
    Q_OBJECT

public:
    explicit CFocusPropDlg(QWidget* a_pParent = nullptr);

    void SetElement(CGraphElement* a_pElement);
    void ClearElement() { m_pElement = nullptr; }

    void UpdateFromElement() override;
    // Recomputes the size ranges from the key's position, keeping the
    // fields' text (the key was moved).
    void RefreshRanges();

    CNumEdit* FocusEdit() const { return m_pFocus; }
    CNumEdit* WidthEdit() const { return m_pWidth; }
    CNumEdit* HeightEdit() const { return m_pHeight; }

signals:
    // The user resized the key.
    void sizeEdited();

private:
    void OnEdited(CNumEdit* a_pEdit);

    CGraphElement* m_pElement = nullptr;
    CNumEdit* m_pFocus = nullptr;
    CNumSpinButton* m_pFocusSpin = nullptr;
    CNumEdit* m_pWidth = nullptr;
    CNumSpinButton* m_pWidthSpin = nullptr;
    CNumEdit* m_pHeight = nullptr;
    CNumSpinButton* m_pHeightSpin = nullptr;
};
