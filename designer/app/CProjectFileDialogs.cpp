/*
 * Asks for project paths with Qt's file dialogs, starting in the process's current directory. An
 * empty result means that no file was chosen.
 */
#include "CProjectFileDialogs.h"

#include "DesignerStrings.h"

#include <QDir>
#include <QFileDialog>

QString CProjectFileDialogs::Filter()
{
    return QStringLiteral("KALDO KM510 %1(*.HPX *.hpx)").arg(DesignerString(IDS_PROJECT_FILE));
}

QString CProjectFileDialogs::AskOpenPath(QWidget* a_pParent)
{
    QFileDialog dialog(a_pParent, QString(), QDir::currentPath(), Filter());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("HPX"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString CProjectFileDialogs::AskSavePath(QWidget* a_pParent, const QString& a_ProposedName)
{
    // filePath returns an absolute proposed name unchanged; a relative one is placed in the
    // current directory.
    QFileDialog dialog(a_pParent, QString(), QDir::current().filePath(a_ProposedName), Filter());
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added only when the typed name has no suffix: "panel" becomes "panel.HPX".
    dialog.setDefaultSuffix(QStringLiteral("HPX"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
