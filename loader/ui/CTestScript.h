#pragma once

#include <QObject>
#include <QStringList>

class CLoaderDlg;

// Drives a dialog unattended for the end-to-end tests: KM510_TEST_SCRIPT holds
// comma-separated steps, "force" (tick the force-update box), "download" (press
// the download button and wait until the download ends), "close", and
// "escape-while-connecting" / "close-while-connecting" (once the progress
// label says the panel is being reconnected, press Esc / close the window).
class CTestScript : public QObject {
    Q_OBJECT
public:
    CTestScript(CLoaderDlg& a_Dialog, QStringList a_Steps);
    // Null when the variable is not set.
    static CTestScript* FromEnvironment(CLoaderDlg& a_Dialog);

    void Start();

private:
    void RunNextStep();
    // Ends the dialog with a_End the first time the progress label shows the
    // reconnect text.
    void EndWhileConnecting(void (*a_End)(CLoaderDlg&));

    CLoaderDlg& m_Dialog;
    QStringList m_Steps;
};
