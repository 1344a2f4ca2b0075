/*
 * Plays a comma-separated list of steps against the dialog. RunNextStep takes steps until one
 * starts a download or closes the dialog; the end of a download then calls it again for the rest.
 * The two while-connecting steps only set a trap, so they belong before the download step they are
 * to interrupt.
 */
#include "CTestScript.h"

#include "CDownloadWorker.h"
#include "CLoaderDlg.h"
#include "LoaderTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <memory>

CTestScript::CTestScript(CLoaderDlg& a_Dialog, QStringList a_Steps)
    : QObject(&a_Dialog), m_Dialog(a_Dialog), m_Steps(std::move(a_Steps))
{
    // Queued, so the next step runs after OnWorkerFinished has returned, not in the middle of it.
    connect(&m_Dialog, &CLoaderDlg::DownloadFinished, this, &CTestScript::RunNextStep, Qt::QueuedConnection);
}

CTestScript* CTestScript::FromEnvironment(CLoaderDlg& a_Dialog)
{
    const QString script = qEnvironmentVariable("KM510_TEST_SCRIPT");
    if (script.isEmpty())
        return nullptr;
    // The dialog is the parent and deletes the script. Empty parts are dropped: "force,,download"
    // gives two steps.
    return new CTestScript(a_Dialog, script.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

void CTestScript::Start()
{
    QTimer::singleShot(0, this, &CTestScript::RunNextStep);
}

void CTestScript::RunNextStep()
{
    // An unknown step is removed and skipped.
    while (!m_Steps.isEmpty()) {
        const QString step = m_Steps.takeFirst().trimmed();
        if (step == QLatin1String("force")) {
            m_Dialog.ForceUpdateBox()->setChecked(true);
        } else if (step == QLatin1String("download")) {
            m_Dialog.DownloadButton()->click();
            return;
        } else if (step == QLatin1String("close")) {
            m_Dialog.close();
            return;
        } else if (step == QLatin1String("escape-while-connecting")) {
            EndWhileConnecting([](CLoaderDlg& a_Dialog) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&a_Dialog, &escape);
            });
        } else if (step == QLatin1String("close-while-connecting")) {
            EndWhileConnecting([](CLoaderDlg& a_Dialog) { a_Dialog.close(); });
        }
    }
}

void CTestScript::EndWhileConnecting(void (*a_End)(CLoaderDlg&))
{
    // The lambda needs its own connection handle, which exists only after connect returns, hence
    // the shared holder filled afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(&m_Dialog.Worker(), &CDownloadWorker::ProgressTextChanged, this,
                          [this, connection, a_End](const QString& a_Text) {
                              if (a_Text != LoaderText(LoaderMsg::Connecting) || !*connection)
                                  return;
                              // Disconnected before a_End, because ending the dialog can open a
                              // message box whose event loop might deliver another connecting
                              // text.
                              disconnect(*connection);
                              *connection = {};
                              a_End(m_Dialog);
                          });
}
