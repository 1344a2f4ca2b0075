/*
 * Asks for frame numbers in small modal dialogs built on the stack. The caller's variables supply
 * the first values and are written back only after OK, so on cancel, when the result is false,
 * they keep what they held. The widgets are children of the dialog and go with it when the
 * function returns.
 */
#include "CFramePromptDialogs.h"

#include "DesignerStrings.h"
#include "OldProjectImport.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

QDialogButtonBox* OkCancel(QDialog& a_Dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &a_Dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &a_Dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &a_Dialog, &QDialog::reject);
    return buttons;
}

QSpinBox* NumberBox(QDialog& a_Dialog, int a_Low, int a_High, int a_Value)
{
    auto* box = new QSpinBox(&a_Dialog);
    // The range comes first because setValue clamps to it: under the default range of 0 to 99, a
    // value of 500 would become 99.
    box->setRange(a_Low, a_High);
    box->setValue(a_Value);
    return box;
}

} // namespace

bool CFramePromptDialogs::AskNewFrame(quint16& a_Number, QString& a_Description)
{
    QDialog dialog(m_pParent);
    dialog.setWindowTitle(QStringLiteral("新建画面"));
    // An imported old project takes system pages only, numbered 65535.
    const int low = g_OldProjectImported ? 65535 : 1;
    const int high = g_OldProjectImported ? 65535 : 65534;
    // After an import both limits are 65535, so the box shows that number whatever a_Number held.
    // Otherwise 65535 is kept out of reach.
    QSpinBox* number = NumberBox(dialog, low, high, a_Number);
    auto* description = new QLineEdit(a_Description, &dialog);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("画面号:"), number);
    form->addRow(QStringLiteral("画面描述:"), description);
    form->addRow(OkCancel(dialog));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The box's range lies within 1 to 65535, so the cast loses nothing.
    a_Number = quint16(number->value());
    a_Description = description->text();
    return true;
}

bool CFramePromptDialogs::AskCopyFrame(quint16 a_Source, quint16& a_Target)
{
    QDialog dialog(m_pParent);
    dialog.setWindowTitle(DesignerString(IDS_COPY_FRAME));
    // The target may be 65535 here, whether or not an old project was imported.
    QSpinBox* target = NumberBox(dialog, 1, 65535, a_Target);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("复制%1号画面到:").arg(a_Source), target);
    form->addRow(OkCancel(dialog));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    a_Target = quint16(target->value());
    return true;
}
