/*
 * Edits a function key through its own controls and a set of sub-panels bound to parts of the same
 * key. SetElement binds them all, UpdateFromElement fills them, and ShowActionArea then picks the
 * action page that fits and ends with the enable rules. Changes to the key's look go through
 * Redraw, which also refreshes the position; settings that are not drawn only mark the document.
 * Clearing the panel unbinds every sub-panel, which must happen before the key is destroyed.
 */
#include "CFunckeyPropDlg.h"

#include "CFunckeyGE.h"
#include "CPanelForm.h"
#include "ComboUtils.h"
#include "ProjectCombos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>

namespace {

// These two actions work on a register; a jump does not, so its address panel stays locked.
bool HasAddress(quint32 a_ActionKind)
{
    return a_ActionKind == CFunckeyGE::ActionBit || a_ActionKind == CFunckeyGE::ActionWord;
}

} // namespace

CFunckeyPropDlg::CFunckeyPropDlg(QWidget* a_pParent)
    : CPropPanel(a_pParent)
{
    CPanelForm form(this);
    form.Row(QStringLiteral("键:"));
    m_pKey = form.Combo();
    m_pKey->setMinimumWidth(80);
    form.Row(QStringLiteral("功能:"));
    // The entry's position is stored as the action kind, and the same number picks the page in
    // ShowActionArea, so the three orders have to agree.
    m_pFunction = form.Combo({QStringLiteral("跳转画面"), QStringLiteral("位设定"), QStringLiteral("字设定")});
    form.Row(QStringLiteral("密码等级:"));
    m_pLevel = form.Combo(CPanelForm::NumberItems(8));
    form.Row(QStringLiteral("显示大小:"));
    m_pSize = form.Combo(CPanelForm::SizeItems());
    form.Row();
    m_pHand = form.Check(QStringLiteral("手型"));
    m_pHidden = form.Check(QStringLiteral("隐藏"));
    m_pReverse = form.Check(QStringLiteral("反相显示"));
    form.Row();
    m_pKeep = form.Check(QStringLiteral("不改变当前等级"));
    form.Row();
    m_pActionArea = static_cast<QStackedWidget*>(form.Field(new QStackedWidget, 1));
    m_pJump = new CJumpFramePropDlg;
    m_pBitSet = new CBitSetPropDlg;
    m_pWordSet = new CWordSetPropDlg;
    m_pFocus = new CFocusPropDlg;
    // The stack shows one page at a time and becomes the parent of all four, so they are deleted
    // along with it.
    for (QWidget* action : std::initializer_list<QWidget*>{m_pJump, m_pBitSet, m_pWordSet, m_pFocus})
        m_pActionArea->addWidget(action);
    form.Column();
    m_pAddr = static_cast<CAddrPropDlg*>(form.Field(new CAddrPropDlg));
    form.Row();
    m_pPosition = static_cast<CPositionPropDlg*>(form.Field(new CPositionPropDlg));
    form.Finish();

    connect(m_pKey, &QComboBox::activated, this, &CFunckeyPropDlg::OnKeyChosen);
    connect(m_pFunction, &QComboBox::activated, this, &CFunckeyPropDlg::OnFunctionChosen);
    connect(m_pLevel, &QComboBox::activated, this, &CFunckeyPropDlg::OnLevelChosen);
    connect(m_pSize, &QComboBox::activated, this, &CFunckeyPropDlg::OnSizeChosen);
    connect(m_pHand, &QCheckBox::clicked, this, &CFunckeyPropDlg::OnHandClicked);
    connect(m_pHidden, &QCheckBox::clicked, this, &CFunckeyPropDlg::OnHiddenClicked);
    connect(m_pReverse, &QCheckBox::clicked, this, &CFunckeyPropDlg::OnReverseClicked);
    connect(m_pKeep, &QCheckBox::clicked, this, &CFunckeyPropDlg::OnKeepLevelClicked);
    // The canvas draws no address: an address edit only marks the document.
    connect(m_pAddr, &CAddrPropDlg::addrEdited, this, [] { MarkModified(); });
    // Moving the key changes the room left for its size, and resizing it the
    // room left for its position.
    connect(m_pPosition, &CPositionPropDlg::positionEdited, m_pFocus, &CFocusPropDlg::RefreshRanges);
    // Only the ranges are recalculated in either direction. The two signals report user edits, so
    // the panels do not keep triggering each other.
    connect(m_pFocus, &CFocusPropDlg::sizeEdited, m_pPosition, &CPositionPropDlg::RefreshRanges);
}

void CFunckeyPropDlg::SetElement(CGraphElement* a_pElement)
{
    CFunckeyGE* key = dynamic_cast<CFunckeyGE*>(a_pElement);
    // Anything but a function key unbinds the sub-panels and stops here, so the code below can
    // take addresses inside the key.
    if (!key) {
        ClearPanel();
        return;
    }
    m_pFunckey = key;
    // The sub-panels receive pointers to members of the key and edit them in place. They stay
    // valid only as long as the key itself.
    m_pAddr->SetAddr(&key->m_Addr);
    m_pPosition->SetElement(key);
    m_pFocus->SetElement(key);
    m_pJump->SetJump(&key->m_Jump);
    m_pBitSet->SetBitSet(&key->m_BitSet);
    m_pWordSet->SetWordSet(&key->m_WordSet);
    UpdateFromElement();
}

CGraphElement* CFunckeyPropDlg::GetElement() const
{
    return m_pFunckey;
}

void CFunckeyPropDlg::ClearPanel()
{
    m_pFunckey = nullptr;
    m_pAddr->ClearAddr();
    m_pPosition->ClearElement();
    m_pFocus->ClearElement();
    m_pJump->ClearJump();
    m_pBitSet->ClearBitSet();
    m_pWordSet->ClearWordSet();
}

void CFunckeyPropDlg::UpdateFromElement()
{
    if (!m_pFunckey)
        return;
    {
        const CUpdating updating(*this);
        // The combo has to be filled before the search, since findData looks only among its
        // present items. A key code that is not found gives -1, which leaves nothing selected.
        FillKeyCombo(m_pKey, false);
        m_pKey->setCurrentIndex(m_pKey->findData(m_pFunckey->m_KeyCode));
        SelectComboIndex(m_pFunction, int(m_pFunckey->m_ActionKind));
        SelectComboIndex(m_pSize, int(m_pFunckey->GetSize()));
        SelectComboIndex(m_pLevel, int(m_pFunckey->m_PasswordLevel));
        m_pHand->setChecked(m_pFunckey->m_Hand != 0);
        m_pHidden->setChecked(m_pFunckey->m_Hidden != 0);
        m_pReverse->setChecked(m_pFunckey->IsReverse() != 0);
        m_pKeep->setChecked(m_pFunckey->m_KeepLevel != 0);
    }
    m_pAddr->UpdateFromElement();
    m_pPosition->UpdateFromElement();
    m_pJump->UpdateFromElement();
    m_pBitSet->UpdateFromElement();
    m_pWordSet->UpdateFromElement();
    // This comes last because the enable rules read the hidden check box, which has to show the
    // key's state by then. It also refreshes the focus panel, which is why that one is missing
    // from the calls above.
    ShowActionArea();
}

// The focus panel is refreshed as well, because its size limits are measured from the key's
// position.
void CFunckeyPropDlg::UpdatePosition()
{
    m_pPosition->UpdateFromElement();
    m_pFocus->UpdateFromElement();
}

// Takes the change as a callable, so ChangeGeometry can run it as part of its own work. The
// position is refreshed afterwards, because a change of picture can alter the key's size and with
// it the room for moving.
template <class F>
void CFunckeyPropDlg::Redraw(F a_Change)
{
    ChangeGeometry(m_pFunckey, a_Change);
    m_pPosition->UpdateFromElement();
}

void CFunckeyPropDlg::ShowActionArea()
{
    if (m_pFunckey->IsKeypadKey()) {
        m_pFocus->UpdateFromElement();
        m_pActionArea->setCurrentWidget(m_pFocus);
    } else {
        // The array is indexed by the action kind. A stored kind above ActionWord would reach past
        // its end, so it shows the jump page and stays stored as it is.
        CPropDlgBase* const actions[] = {m_pJump, m_pBitSet, m_pWordSet};
        const quint32 kind = m_pFunckey->m_ActionKind;
        m_pActionArea->setCurrentWidget(actions[kind <= CFunckeyGE::ActionWord ? kind : CFunckeyGE::ActionJump]);
    }
    RunEnableRules();
}

// The keypad key has no picture and no action of its own; a key bound to no
// panel key has no picture to hide, reverse or put a hand beside.
void CFunckeyPropDlg::RunEnableRules()
{
    const bool keypad = m_pFunckey->IsKeypadKey();
    for (QWidget* control : std::initializer_list<QWidget*>{m_pFunction, m_pSize, m_pHand, m_pHidden, m_pReverse})
        control->setEnabled(!keypad);
    // The hidden rule is skipped for such a key, since it would enable the hand and reverse boxes
    // again. Function and size stay as the loop above left them.
    if (m_pFunckey->m_KeyCode == 0) {
        m_pHand->setEnabled(false);
        m_pHidden->setEnabled(false);
        m_pReverse->setEnabled(false);
    } else if (!keypad) {
        // Runs after the general enabling so that it can lock controls again. For a keypad key it
        // must not run: with the hidden box unchecked it would unlock size, hand and reverse.
        RunHiddenRule();
    }
    m_pAddr->setEnabled(!keypad && HasAddress(m_pFunckey->m_ActionKind));
}

// A hidden key shows no picture: its size, hand and reverse settings are
// locked.
void CFunckeyPropDlg::RunHiddenRule()
{
    const bool shown = !m_pHidden->isChecked();
    m_pHand->setEnabled(shown);
    m_pReverse->setEnabled(shown);
    m_pSize->setEnabled(shown);
}

void CFunckeyPropDlg::OnKeyChosen(int a_Index)
{
    if (!CanEdit() || a_Index < 0)
        return;
    // The code comes from the item's data, not from its position, so the order of the entries does
    // not matter here.
    const quint32 code = m_pKey->itemData(a_Index).toUInt();
    if (m_pFunckey->m_KeyCode == code)
        return;
    CFunckeyGE* key = m_pFunckey;
    // The size is recalculated inside the change, so that the new key code and the size that goes
    // with it are applied as one step.
    Redraw([&] {
        key->m_KeyCode = code;
        key->RecalcSize();
    });
    // Another key code can turn the key into a keypad key or back, so the page and the enable
    // rules are chosen afresh.
    ShowActionArea();
}

// A bit or word action also gives the address its matching width. Choosing the jump leaves the
// address alone, and the enable rules merely lock its panel. The kind is stored first, because
// ShowActionArea reads it from the key.
void CFunckeyPropDlg::OnFunctionChosen(int a_Index)
{
    if (!CanEdit() || m_pFunckey->m_ActionKind == quint32(a_Index))
        return;
    m_pFunckey->m_ActionKind = quint32(a_Index);
    if (a_Index == CFunckeyGE::ActionBit)
        m_pAddr->ChangeWidth(CAddr::Bit);
    else if (a_Index == CFunckeyGE::ActionWord)
        m_pAddr->ChangeWidth(CAddr::Word);
    MarkModified();
    ShowActionArea();
}

void CFunckeyPropDlg::OnLevelChosen(int a_Index)
{
    if (!CanEdit() || m_pFunckey->m_PasswordLevel == quint32(a_Index))
        return;
    m_pFunckey->m_PasswordLevel = quint32(a_Index);
    MarkModified();
}

void CFunckeyPropDlg::OnSizeChosen(int a_Index)
{
    if (!CanEdit() || m_pFunckey->GetSize() == quint32(a_Index))
        return;
    CFunckeyGE* key = m_pFunckey;
    // SetSize runs inside Redraw, so the position fields are refreshed for the new size.
    Redraw([&] { key->SetSize(quint32(a_Index)); });
}

void CFunckeyPropDlg::OnHandClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    CFunckeyGE* key = m_pFunckey;
    Redraw([&] { key->SetShowHand(a_Checked ? 1 : 0); });
}

// Hiding the key takes its hand and reverse away.
void CFunckeyPropDlg::OnHiddenClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    CFunckeyGE* key = m_pFunckey;
    // The three settings change within one Redraw, so the key is never drawn hidden with its hand
    // or reverse still on.
    Redraw([&] {
        key->SetHidden(a_Checked ? 1 : 0);
        if (a_Checked) {
            key->SetShowHand(0);
            key->SetReverse(0);
        }
    });
    // The boxes are unchecked by hand to match the key; setChecked emits no clicked signal, so
    // their handlers do not run. Showing the key again unlocks both boxes but does not bring the
    // earlier settings back.
    if (a_Checked) {
        m_pHand->setChecked(false);
        m_pReverse->setChecked(false);
    }
    RunHiddenRule();
}

void CFunckeyPropDlg::OnReverseClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    CFunckeyGE* key = m_pFunckey;
    Redraw([&] { key->SetReverse(a_Checked ? 1 : 0); });
}

void CFunckeyPropDlg::OnKeepLevelClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    // The setting is not part of the picture, so the document is marked without a redraw.
    m_pFunckey->m_KeepLevel = a_Checked ? 1 : 0;
    MarkModified();
}
