#pragma once

#include <QString>
#include <QStringList>

// What the simulator's command line chooses: the skin and the image path.
struct SimCommandLine {
    int skin = 1;
    QString imagePath = QStringLiteral("hmi.bin");

    // The program's arguments, program name first: the panel model number,
    // whose remainder by 3 picks the skin (0 and 1 give skin 1, 2 gives
    // skin 2), then the image path, taken as it is.
    static SimCommandLine FromArguments(const QStringList& a_Arguments);
    // The skin of a model number read as the C library reads a number:
    // leading blanks, a sign, digits, as an unsigned 32-bit value.
    static int SkinOfModel(const QString& a_Number);
};
