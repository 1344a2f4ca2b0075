/*
 * Runs a program from its arguments to its exit code: it claims the single instance, builds one of
 * two dialogs and executes it. a_TransferTool decides only the dialog's class; everything after
 * that works through CLoaderDlg.
 */
#include "LoaderProgram.h"

#include "CLoaderDlg.h"
#include "CMessagePresenter.h"
#include "CSingleInstance.h"
#include "CTestScript.h"
#include "CTransferDlg.h"
#include "LoaderCommandLine.h"
#include "LoaderIcon.h"
#include "LoaderTexts.h"
#include "QtTranslations.h"

#include <QApplication>

#include <memory>

int RunLoaderProgram(int a_Argc, char** a_Argv, const QString& a_ProgramName, bool a_TransferTool)
{
    // The arguments are taken before QApplication removes the ones it knows.
    QStringList arguments;
    for (int i = 0; i < a_Argc; ++i)
        arguments.append(QString::fromLocal8Bit(a_Argv[i]));
    QApplication application(a_Argc, a_Argv);
    QApplication::setApplicationName(a_ProgramName);
    InstallQtChineseTranslations(application);
    QApplication::setWindowIcon(LoaderIcon());
    const CMessagePresenter presenter = CMessagePresenter::FromEnvironment(a_ProgramName);

    CSingleInstance instance(a_ProgramName);
    if (!instance.Claim()) {
        presenter.Show(nullptr, LoaderMsg::AlreadyRunning, LoaderText(LoaderMsg::AlreadyRunning) + a_ProgramName,
                       CMessagePresenter::Icon::None);
        return 0;
    }

    // Declared after the presenter and the instance, so the dialog is destroyed before the objects
    // it works with.
    std::unique_ptr<CLoaderDlg> dialog;
    if (a_TransferTool)
        dialog = std::make_unique<CTransferDlg>(a_ProgramName, presenter);
    else
        dialog = std::make_unique<CLoaderDlg>(a_ProgramName, presenter);
    dialog->SetPackagePath(LoaderCommandLine::Parse(arguments).m_PackagePath);
    // With the dialog as receiver, Qt drops the connection when the dialog is destroyed.
    QObject::connect(&instance, &CSingleInstance::RaiseRequested, dialog.get(), &CLoaderDlg::BringToFront);

    dialog->show();
    // The script has to be started before exec, which does not return until the dialog has ended.
    if (CTestScript* script = CTestScript::FromEnvironment(*dialog))
        script->Start();
    dialog->exec();
    return dialog->ExitCode();
}
