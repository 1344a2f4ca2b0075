#pragma once

#include "CPropDlgBase.h"

#include <array>

class CJumpFrame;
class QButtonGroup;
class QComboBox;
class QRadioButton;

// Edits a function key's jump: to the frame chosen in the list (the
// project's frame numbers), back to the previous frame, to the password
// frame or to the alarm list frame. The frame list is open only for a jump
// to a chosen frame. A jump to a frame the project no longer has shows no
// frame and keeps its number until the user chooses one.
class CJumpFramePropDlg : public CPropDlgBase
{
    Q_OBJECT

public:
    static constexpr int kTypeCount = 4;

    explicit CJumpFramePropDlg(QWidget* a_pParent = nullptr);

    void SetJump(CJumpFrame* a_pJump);
    void ClearJump() { m_pJump = nullptr; }

    void UpdateFromElement() override;

    QRadioButton* TypeRadio(int a_Type) const { return m_Types[size_t(a_Type)]; }
    QComboBox* FrameCombo() const { return m_pFrame; }

private:
    bool CanEdit() const { return m_pJump && !IsUpdating(); }
    // Checks the type's radio button and opens the frame list for type 0.
    void ShowType(quint32 a_Type);
    void OnTypeClicked(int a_Type);
    void OnFrameChosen(int a_Index);

    CJumpFrame* m_pJump = nullptr;
    QButtonGroup* m_pGroup = nullptr;
    std::array<QRadioButton*, kTypeCount> m_Types{};
    QComboBox* m_pFrame = nullptr;
};
