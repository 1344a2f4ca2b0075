#pragma once

#include <QDialog>

// The about box: caption, icon, version text and an OK button.
class CSimAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSimAboutDlg(QWidget* a_Parent = nullptr);
};
