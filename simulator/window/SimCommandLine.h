#pragma once

#include <QString>

// What the simulator's command line chooses: the skin and the image path.
struct SimCommandLine {
    int skin = 1;
    QString imagePath = QStringLiteral("hmi.bin");

    // The command line as one text, program name first: the number after
    // the first blank picks the skin (modulo 3; 0 and 1 give skin 1), the
    // text between the next pair of double quotes is the image path.
    static SimCommandLine Parse(const QString& a_CommandLine);
    // The same from the program's argument list.
    static SimCommandLine FromArguments(const QStringList& a_Arguments);
};
