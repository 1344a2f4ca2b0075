/*
 * Shows a frame's number, description and the targets of its up and down keys, and writes edits
 * back while the user types. SetFrame only stores the pointer, so UpdateFromElement must follow it
 * to fill the fields. Programmatic filling runs under CUpdating, which makes CanEdit false and
 * stops the slots from writing back.
 */
#include "CFramePropDlg.h"

#include "CHMIFrame.h"
#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "CPanelForm.h"
#include "DataModeText.h"
#include "WindowUtils.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>

CFramePropDlg::CFramePropDlg(QWidget* a_pParent)
    : CPropPanel(a_pParent)
{
    CPanelForm form(this);
    form.Row();
    m_pNumber = form.Text();
    form.Text(QStringLiteral("号画面"));
    form.Row(QStringLiteral("画面描述:"));
    m_pDesc = new QPlainTextEdit;
    m_pDesc->setFixedSize(300, 90);
    form.Field(m_pDesc);
    form.Row(QStringLiteral("按向上键至画面:"));
    m_pUp = form.Edit();
    m_pUpSpin = form.Spin(m_pUp);
    form.Text(QStringLiteral("(0表示禁用上键)"));
    form.Row(QStringLiteral("按向下键至画面:"));
    m_pDown = form.Edit();
    m_pDownSpin = form.Spin(m_pDown);
    form.Text(QStringLiteral("(0表示禁用下键)"));
    form.Finish();

    // The upper bound is the largest number a quint16 holds, the type to which OnKeyFramesEdited
    // converts both fields.
    SetNumEditRange(m_pUp, m_pUpSpin, 0, 65535, DataModeDec);
    SetNumEditRange(m_pDown, m_pDownSpin, 0, 65535, DataModeDec);
    for (CNumEdit* edit : {m_pUp, m_pDown}) {
        connect(edit, &QLineEdit::textEdited, this, [this] { OnKeyFramesEdited(false); });
        connect(edit, &CNumEdit::focusLost, this, [this] { OnKeyFramesEdited(true); });
    }
    // Unlike textEdited on the number fields, textChanged is also emitted when the program sets
    // the text, so the slot relies on CanEdit to ignore that.
    connect(m_pDesc, &QPlainTextEdit::textChanged, this, &CFramePropDlg::OnDescriptionEdited);
    m_pDesc->installEventFilter(this);
}

void CFramePropDlg::ClearPanel()
{
    // The frame is dropped before the fields are emptied, so clearing the description cannot erase
    // the description of the frame just shown.
    m_pFrame = nullptr;
    const CUpdating updating(*this);
    m_pNumber->clear();
    m_pDesc->clear();
    m_pUp->SetValue(0);
    m_pDown->SetValue(0);
}

void CFramePropDlg::UpdateFromElement()
{
    if (!m_pFrame)
        return;
    const CUpdating updating(*this);
    m_pNumber->setText(QString::number(m_pFrame->GetID()));
    // Setting the text again would move the cursor to the start and drop the undo history, so an
    // equal text is left alone.
    if (m_pDesc->toPlainText() != m_pFrame->GetDesc())
        m_pDesc->setPlainText(m_pFrame->GetDesc());
    m_pUp->SetValue(m_pFrame->GetPrev());
    m_pDown->SetValue(m_pFrame->GetNext());
}

// Both keys are written after either field changed. A field emptied while
// typing leaves the frame as it is until it is left.
void CFramePropDlg::OnKeyFramesEdited(bool a_Left)
{
    if (!CanEdit())
        return;
    // If down is emptied while up holds 12, nothing is written yet. If the field is then left
    // empty, down is stored as 0; if 7 is typed first, it goes straight to 7.
    if (!a_Left && (m_pUp->text().isEmpty() || m_pDown->text().isEmpty()))
        return;
    const auto up = quint16(m_pUp->GetValue());
    const auto down = quint16(m_pDown->GetValue());
    if (up == m_pFrame->GetPrev() && down == m_pFrame->GetNext())
        return;
    m_pFrame->SetPrev(up);
    m_pFrame->SetNext(down);
    MarkModified();
}

void CFramePropDlg::OnDescriptionEdited()
{
    if (!CanEdit() || m_pDesc->toPlainText() == m_pFrame->GetDesc())
        return;
    m_pFrame->SetDesc(m_pDesc->toPlainText());
    MarkModified();
}

// Leaving the description shows it in the project tree.
bool CFramePropDlg::eventFilter(QObject* a_pWatched, QEvent* a_pEvent)
{
    // A popup such as the field's context menu also takes the focus, but the user has not left the
    // field then, so the tree is not rebuilt. The event is passed on in either case.
    if (a_pWatched == m_pDesc && a_pEvent->type() == QEvent::FocusOut && m_pFrame
        && static_cast<QFocusEvent*>(a_pEvent)->reason() != Qt::PopupFocusReason)
        SendToCurrentView(UM_REBUILD_TREE);
    return CPropPanel::eventFilter(a_pWatched, a_pEvent);
}
