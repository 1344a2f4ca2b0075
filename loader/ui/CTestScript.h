#pragma once

#include <QObject>
#include <QStringList>

class CLoaderDlg;

// Drives a dialog unattended for the end-to-end tests: KM510_TEST_SCRIPT holds
// comma-separated steps, "force" (tick the force-update box), "download" (press
// the download button and wait until the download ends) and "close".
class CTestScript : public QObject {
    Q_OBJECT
public:
    CTestScript(CLoaderDlg& a_Dialog, QStringList a_Steps);
    // Null when the variable is not set.
    static CTestScript* FromEnvironment(CLoaderDlg& a_Dialog);

    void Start();

private:
    void RunNextStep();

    CLoaderDlg& m_Dialog;
    QStringList m_Steps;
};
