/*
 * Shows a jump's type as radio buttons and its target as a combo entry, and writes the user's
 * choices into the jump object it was handed. SetJump stores the pointer and loads the controls.
 * ShowType serves both that path and the click handler, so the buttons and the frame list agree
 * either way. The handlers write only a value that differs and then mark the document modified.
 */
#include "CJumpFramePropDlg.h"

#include "CJumpFrame.h"
#include "CPanelForm.h"
#include "CWX700Project.h"
#include "ComboUtils.h"
#include "ProjectCombos.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>

CJumpFramePropDlg::CJumpFramePropDlg(QWidget* a_pParent)
    : CPropDlgBase(a_pParent)
{
    static const char16_t* const kCaptions[kTypeCount] = {u"跳转至画面:", u"返回上一画面", u"密码画面",
                                                           u"报警列表画面"};
    CPanelForm form(this, QStringLiteral("跳转画面"));
    m_pGroup = new QButtonGroup(this);
    // ShowType has to be able to leave all buttons unchecked, which an exclusive group would not
    // allow. The price is that ShowType must also uncheck the other buttons after a click.
    m_pGroup->setExclusive(false);
    for (int type = 0; type < kTypeCount; ++type) {
        form.Row();
        m_Types[size_t(type)] = static_cast<QRadioButton*>(form.Field(new QRadioButton(QString::fromUtf16(kCaptions[type]))));
        // The button's id is the type value itself, so OnTypeClicked can store the id it receives
        // without a lookup.
        m_pGroup->addButton(m_Types[size_t(type)], type);
        if (type == CJumpFrame::ToFrame) {
            m_pFrame = form.Combo();
            m_pFrame->setMinimumWidth(64);
        }
    }
    form.Finish();

    connect(m_pGroup, &QButtonGroup::idClicked, this, &CJumpFramePropDlg::OnTypeClicked);
    connect(m_pFrame, &QComboBox::activated, this, &CJumpFramePropDlg::OnFrameChosen);
}

void CJumpFramePropDlg::SetJump(CJumpFrame* a_pJump)
{
    m_pJump = a_pJump;
    UpdateFromElement();
}

void CJumpFramePropDlg::UpdateFromElement()
{
    if (!m_pJump)
        return;
    const CUpdating updating(*this);
    if (g_CurrentProject)
        FillFrameCombo(m_pFrame);
    else
        m_pFrame->clear();
    m_pFrame->setCurrentIndex(ComboFindStringExact(m_pFrame, -1, QString::number(m_pJump->GetFrameNumber())));
    ShowType(m_pJump->GetType());
}

// A type outside the four (a damaged file) checks no button.
void CJumpFramePropDlg::ShowType(quint32 a_Type)
{
    for (int type = 0; type < kTypeCount; ++type)
        m_Types[size_t(type)]->setChecked(quint32(type) == a_Type);
    m_pFrame->setEnabled(a_Type == CJumpFrame::ToFrame);
}

void CJumpFramePropDlg::OnTypeClicked(int a_Type)
{
    if (!CanEdit())
        return;
    // Runs before the comparison below because clicking the checked button of a non-exclusive
    // group unchecks it; this checks it again even when the type stays the same.
    ShowType(quint32(a_Type));
    if (m_pJump->GetType() == quint32(a_Type))
        return;
    m_pJump->SetType(quint32(a_Type));
    MarkModified();
}

void CJumpFramePropDlg::OnFrameChosen(int a_Index)
{
    if (!CanEdit() || a_Index < 0)
        return;
    const WORD frame = WORD(m_pFrame->itemText(a_Index).toUInt());
    if (m_pJump->GetFrameNumber() == frame)
        return;
    m_pJump->SetFrameNumber(frame);
    MarkModified();
}
