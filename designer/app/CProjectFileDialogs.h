#pragma once

#include "IProjectFileDialogs.h"

// The standard file dialogs, filtered to project files.
class CProjectFileDialogs : public IProjectFileDialogs
{
public:
    QString AskOpenPath(QWidget* a_pParent) override;
    QString AskSavePath(QWidget* a_pParent, const QString& a_ProposedName) override;

    // "KALDO KM510 工程文件(*.HPX *.hpx)": the file system is case-sensitive,
    // the extension check is not.
    static QString Filter();
};
