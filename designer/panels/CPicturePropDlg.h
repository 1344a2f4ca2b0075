#pragma once

#include "CPositionPropDlg.h"
#include "CPropPanel.h"

class CNumEdit;
class CNumSpinButton;
class CPictureGE;

// The picture's panel: its position, and its size, which only the spin
// buttons change (the size fields themselves are read-only), from 16 dots to
// what the screen leaves right of and below the picture. Which picture is
// shown is chosen when the element is made.
class CPicturePropDlg : public CPropPanel
{
    Q_OBJECT

public:
    static constexpr int kMinSide = 16;

    explicit CPicturePropDlg(QWidget* a_pParent = nullptr);

    // A picture, or none.
    void SetElement(CGraphElement* a_pElement) override;
    CGraphElement* GetElement() const override;
    void ClearPanel() override;
    void UpdateFromElement() override;
    // The picture was moved on the canvas: position and size ranges follow.
    void UpdatePosition() override;

    CNumEdit* WidthEdit() const { return m_pWidth; }
    CNumEdit* HeightEdit() const { return m_pHeight; }
    CNumSpinButton* WidthSpin() const { return m_pWidthSpin; }
    CNumSpinButton* HeightSpin() const { return m_pHeightSpin; }
    CPositionPropDlg* PositionDlg() const { return m_pPosition; }

private:
    // The size ranges follow the position.
    void RefreshSizeRanges();
    void OnSizeEdited(bool a_Width);

    CPictureGE* m_pPicture = nullptr;
    CPositionPropDlg* m_pPosition = nullptr;
    CNumEdit* m_pWidth = nullptr;
    CNumSpinButton* m_pWidthSpin = nullptr;
    CNumEdit* m_pHeight = nullptr;
    CNumSpinButton* m_pHeightSpin = nullptr;
};
