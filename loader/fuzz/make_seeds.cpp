// Writes the package fuzz target's seeds: packages of both versions as the
// loader's tests build them, with and without drivers and firmware.
#include "PackageBuilder.h"

#include <QDir>

int main(int argc, char** argv)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    FixtureSources full;
    full.m_Image = Pattern(200, 1);
    full.m_Driver0 = DriverFile(Pattern(60, 0x30));
    full.m_Driver1 = DriverFile(Pattern(10, 0x50));
    full.m_Firmware1 = FirmwareFile(5, Pattern(120, 0x70));
    full.m_Firmware2 = FirmwareFile(7, Pattern(64, 0x90));
    FixtureSources bare;
    bare.m_Image = Pattern(57, 9);
    bare.m_Firmware1 = FirmwareFile(1, {});
    const bool written = WriteFile(folder + QStringLiteral("/full.zk"), BuildPackage(full))
                         && WriteFile(folder + QStringLiteral("/bare.zk"), BuildPackage(bare))
                         && WriteFile(folder + QStringLiteral("/version1.zk"),
                                      BuildVersion1Package(Pattern(100), DriverFile(Pattern(12)), 9, Pattern(40)));
    return written ? 0 : 1;
}
