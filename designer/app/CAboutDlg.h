#pragma once

#include <QDialog>

class QLabel;

// The about box: the program's title, its picture and the version read from
// "version.txt" in the program folder.
class CAboutDlg : public QDialog
{
public:
    explicit CAboutDlg(QWidget* a_pParent = nullptr);

    // The version text: the whole content of version.txt, or the default
    // when the file cannot be read.
    static QString ReadVersionText(const QString& a_AppDir);

    QString VersionText() const;

private:
    QLabel* m_pVersion;
};
