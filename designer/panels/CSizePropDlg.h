#pragma once

#include "CPropDlgBase.h"

class CNumEdit;
class CNumSpinButton;

// Edits the width and height of the bound element, in dots: from the owner's
// minimum to what the screen leaves right of and below the element (never
// below the minimum). Showing an element larger than that cuts it to the
// screen; with no panel model loaded (a 0 x 0 screen) it is left as it is. A
// size applies when its field is left: an empty field gives the minimum, an
// entry outside the range puts the previous size back.
class CSizePropDlg : public CPropDlgBase
{
    Q_OBJECT

public:
    explicit CSizePropDlg(QWidget* a_pParent = nullptr);

    void SetElement(CGraphElement* a_pElement);
    void ClearElement() { m_pElement = nullptr; }
    // Set by the owner before an element is bound.
    void SetMinimumSize(int a_Width, int a_Height);

    void UpdateFromElement() override;
    // Recomputes the ranges from the element's position, keeping the fields'
    // text (the element was moved).
    void RefreshRanges();

    CNumEdit* WidthEdit() const { return m_pWidth; }
    CNumEdit* HeightEdit() const { return m_pHeight; }

signals:
    // The user resized the element; the width in dots (also after a height
    // change), for the owners whose content follows the width.
    void elementResized(int a_Width);

private:
    void OnLeft(bool a_Width);

    // What the user last typed into each field (width, height) since it was
    // filled: a field left with a number below its minimum is judged by that
    // entry, not by the minimum that the field corrects it to.
    struct Entry
    {
        bool m_bTyped = false;
        QString m_Text;
    };

    CGraphElement* m_pElement = nullptr;
    int m_MinWidth = 0;
    int m_MinHeight = 0;
    Entry m_Entries[2];
    CNumEdit* m_pWidth = nullptr;
    CNumSpinButton* m_pWidthSpin = nullptr;
    CNumEdit* m_pHeight = nullptr;
    CNumSpinButton* m_pHeightSpin = nullptr;
};
