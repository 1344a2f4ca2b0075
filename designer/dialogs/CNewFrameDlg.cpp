/*
 * Runs a modal dialog that edits a frame's number and description. The caller sets the number,
 * runs exec() and, once accepted, reads both values back. OnOk() copies the fields into the
 * members only after the number check passes, so a refused or cancelled dialog leaves the members
 * as they were.
 */
#include "CNewFrameDlg.h"

#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "DialogButtons.h"
#include "FrameNumberCheck.h"
#include "OldProjectImport.h"
#include "WindowUtils.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

CNewFrameDlg::CNewFrameDlg(QWidget* a_Parent)
    : QDialog(a_Parent)
    , m_pNumber(new CNumEdit(this))
    , m_pSpin(new CNumSpinButton(this))
    , m_pDescriptionEdit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("新建画面"));
    m_pNumber->setObjectName(QStringLiteral("FrameNumber"));
    m_pDescriptionEdit->setObjectName(QStringLiteral("FrameDescription"));
    auto* number = new QHBoxLayout;
    number->setSpacing(0);
    number->addWidget(m_pNumber);
    number->addWidget(m_pSpin);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("画面号:"), number);
    form->addRow(QStringLiteral("画面描述:"), m_pDescriptionEdit);
    form->addRow(MakeOkCancelButtons(*this, [this] { OnOk(); }));
}

// Fills the controls on each run, so a number set after construction is shown. Opening with show()
// or open() skips this, and InitDialog() must then be called first.
int CNewFrameDlg::exec()
{
    InitDialog();
    return QDialog::exec();
}

void CNewFrameDlg::InitDialog()
{
    m_pSpin->SetBuddy(m_pNumber);
    // An imported old project has only system pages, numbered 65535.
    if (g_OldProjectImported)
        SetNumEditRange(m_pNumber, m_pSpin, 65535, 65535, 1);
    else
        SetNumEditRange(m_pNumber, m_pSpin, 1, 65534, 1);
    m_pNumber->setText(m_pNumber->FormatValue(m_Number));
    m_pDescriptionEdit->setText(m_Description);
}

void CNewFrameDlg::OnOk()
{
    if (!CheckFrameNumberAtOk(m_pNumber))
        return;
    // Both ranges end at or below 65535, so the number fits in 16 bits.
    m_Number = quint16(m_pNumber->GetValue());
    m_Description = m_pDescriptionEdit->text();
    accept();
}
