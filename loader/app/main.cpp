#include "LoaderProgram.h"

// Built twice: as the loader, which the designer starts with a package and
// which closes after one download, and as the transfer tool, which lets the
// user pick packages and stays open.
int main(int argc, char** argv)
{
    const QString program = QStringLiteral(KM_LOADER_PROGRAM);
    return RunLoaderProgram(argc, argv, program, program == QLatin1String("KM510Transfer"));
}
