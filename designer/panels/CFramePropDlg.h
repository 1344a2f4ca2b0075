#pragma once

#include "CPropPanel.h"

class CHMIFrame;
class CNumEdit;
class CNumSpinButton;
class QLabel;
class QPlainTextEdit;

// The panel of the current frame while no element is selected: its number,
// its description (shown in the project tree, which is rebuilt when the
// description field is left) and the frames that the up and down keys lead
// to (0: the key does nothing in this frame).
class CFramePropDlg : public CPropPanel
{
    Q_OBJECT

public:
    explicit CFramePropDlg(QWidget* a_pParent = nullptr);

    void SetFrame(CHMIFrame* a_pFrame) override { m_pFrame = a_pFrame; }
    CHMIFrame* GetFrame() const { return m_pFrame; }
    void ClearPanel() override;
    // Fills the fields from the frame.
    void UpdateFromElement() override;

    QLabel* NumberText() const { return m_pNumber; }
    QPlainTextEdit* DescriptionEdit() const { return m_pDesc; }
    CNumEdit* UpEdit() const { return m_pUp; }
    CNumEdit* DownEdit() const { return m_pDown; }

protected:
    bool eventFilter(QObject* a_pWatched, QEvent* a_pEvent) override;

private:
    bool CanEdit() const { return m_pFrame && !IsUpdating(); }
    // a_Left: the field was left, so an emptied field counts as the 0 it
    // then shows.
    void OnKeyFramesEdited(bool a_Left);
    void OnDescriptionEdited();

    CHMIFrame* m_pFrame = nullptr;
    QLabel* m_pNumber = nullptr;
    QPlainTextEdit* m_pDesc = nullptr;
    CNumEdit* m_pUp = nullptr;
    CNumSpinButton* m_pUpSpin = nullptr;
    CNumEdit* m_pDown = nullptr;
    CNumSpinButton* m_pDownSpin = nullptr;
};
