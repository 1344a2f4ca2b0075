/*
 * Builds the dialog in its constructor, with the parent links leaving Qt to delete the widgets;
 * the button's accept role makes the box emit accepted, which closes the dialog.
 */
#include "SimAboutDlg.h"

#include "SimStrings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSimAboutDlg::CSimAboutDlg(QWidget* a_Parent) : QDialog(a_Parent)
{
    setWindowTitle(SimString(kStrAboutCaption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(SimString(kStrAboutVersion), this));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(SimString(kStrOk), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
