/*
 * Starts Qt, installs the Chinese translations and hands control to the simulator.
 */
#include "QtTranslations.h"
#include "SimMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallQtChineseTranslations(app);
    return RunSimulator(app, app.arguments(), QCoreApplication::applicationDirPath());
}
