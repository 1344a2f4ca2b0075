/*
 * Asks for the number of the frame that receives a copy. The caller sets both numbers, runs exec()
 * and reads the target number back after OK; the source number is only displayed.
 */
#include "CCopyFrameDlg.h"

#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "DesignerStrings.h"
#include "DialogButtons.h"
#include "FrameNumberCheck.h"
#include "WindowUtils.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CCopyFrameDlg::CCopyFrameDlg(QWidget* a_Parent)
    : QDialog(a_Parent)
    , m_pSource(new QLabel(this))
    , m_pTarget(new CNumEdit(this))
    , m_pSpin(new CNumSpinButton(this))
{
    setWindowTitle(DesignerString(IDS_COPY_FRAME));
    m_pSource->setObjectName(QStringLiteral("SourceNumber"));
    m_pTarget->setObjectName(QStringLiteral("TargetNumber"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("复制"), this));
    row->addWidget(m_pSource);
    row->addWidget(new QLabel(QStringLiteral("号画面到:"), this));
    row->addWidget(m_pTarget);
    row->setSpacing(4);
    row->addWidget(m_pSpin);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(MakeOkCancelButtons(*this, [this] { OnOk(); }));
}

int CCopyFrameDlg::exec()
{
    // The numbers are set after construction, so the controls can take them over only here.
    InitDialog();
    return QDialog::exec();
}

void CCopyFrameDlg::InitDialog()
{
    m_pSpin->SetBuddy(m_pTarget);
    SetNumEditRange(m_pTarget, m_pSpin, 1, 65535, 1);
    m_pSource->setText(QString::number(m_Source));
    m_pTarget->setText(m_pTarget->FormatValue(m_Target));
}

void CCopyFrameDlg::OnOk()
{
    // A refused number keeps the dialog open and leaves m_Target as it was.
    if (!CheckFrameNumberAtOk(m_pTarget))
        return;
    // The upper bound of 65535 set in InitDialog() is the largest value quint16 holds.
    m_Target = quint16(m_pTarget->GetValue());
    accept();
}
