#pragma once

#include "CLoaderDlg.h"

class QLineEdit;

// The transfer tool's dialog: the loader's dialog with a read-only box for the
// package path and a button to pick the package. It stays open after each
// download, so one start can send several packages.
class CTransferDlg : public CLoaderDlg {
    Q_OBJECT
public:
    CTransferDlg(const QString& a_ProgramName, const CMessagePresenter& a_Presenter, QWidget* a_Parent = nullptr);

    void SetPackagePath(const QString& a_Path) override;
    QLineEdit* PathBox() const { return m_PathBox; }

public slots:
    void OnSelectProject();

protected:
    void ReadSettings() override;
    void AfterDownload() override {}

private:
    QLineEdit* m_PathBox;
    QPushButton* m_SelectButton;
};
