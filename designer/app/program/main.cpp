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

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KM510"));
    InstallQtChineseTranslations(application);
    RegisterModelClasses();
    RegisterElementClasses();

    CQtMessageSink sink;
    CScopedMessageSink sinkBinding(&sink);
    CWX700App designer(nullptr, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (!designer.InitInstance(QApplication::arguments()))
        return 0;
    sink.SetParent(designer.MainFrame());
    return QApplication::exec();
}
