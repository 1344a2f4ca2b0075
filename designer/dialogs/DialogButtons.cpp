/*
 * Builds a dialog's OK and Cancel button box, where OK runs the caller's function and does not
 * close the dialog by itself.
 */
#include "DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* MakeOkCancelButtons(QDialog& a_Dialog, const std::function<void()>& a_OnOk)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &a_Dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    // The connection keeps its own copy of a_OnOk, so callers may pass a temporary.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &a_Dialog, a_OnOk);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &a_Dialog, &QDialog::reject);
    return buttons;
}
