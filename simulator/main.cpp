#include "SimMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return RunSimulator(app, app.arguments(), QCoreApplication::applicationDirPath());
}
