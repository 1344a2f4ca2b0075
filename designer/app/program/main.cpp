// KM510, the designer: KM510 [project.HPX]

#include "CQtMessageSink.h"
#include "CWX700App.h"
#include "CMainFrame.h"
#include "ElementClasses.h"
#include "MessageSink.h"
#include "ModelClasses.h"
#include "QtTranslations.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KM510"));
    InstallQtChineseTranslations(application);
    // The classes are registered before InitInstance, which gets the command line and with it a
    // project to open.
    RegisterModelClasses();
    RegisterElementClasses();

    CQtMessageSink sink;
    // Declared after the sink and before the designer, so on exit the designer goes first, then
    // the binding, then the sink.
    CScopedMessageSink sinkBinding(&sink);
    CWX700App designer(nullptr, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (!designer.InitInstance(QApplication::arguments()))
        return 0;
    // The sink starts without a parent; the main window is asked for only once InitInstance has
    // succeeded.
    sink.SetParent(designer.MainFrame());
    // End-to-end tests drive the program unattended: KM510_TEST_COMMANDS lists
    // command ids, run in order once the event loop runs.
    const QStringList testCommands = qEnvironmentVariable("KM510_TEST_COMMANDS").split(u',', Qt::SkipEmptyParts);
    // The frame is the timer's context, so nothing runs if it is destroyed first. Text that is not
    // a number becomes command 0.
    QTimer::singleShot(0, designer.MainFrame(), [&designer, testCommands] {
        for (const QString& id : testCommands)
            designer.MainFrame()->ExecuteCommand(id.toUInt());
    });
    return QApplication::exec();
}
