#pragma once

#include <QString>

class CHardwareConfig;
class CPLCManager;
class CWX700Project;

// The files a download package is made of, as full paths. An empty driver
// path leaves its entry empty; an empty second firmware path means the panel
// model names no firmware for device model 2.
struct PackageSources {
    QString m_ImagePath;
    QString m_DriverPaths[2];
    QString m_FirmwarePaths[2];
};

// The sources of a project's package: its image file, the protocol driver of
// serial ports 0 and 1 where the port is used and the library has one, and
// the panel model's firmware files from <a_AppDir>/lib/hardware, their names
// matched ignoring letter case. A firmware name from the hardware library
// must be a plain file name: one with a folder part or ".." is refused
// (reported, false), so a model file cannot make the package carry a file
// from elsewhere.
bool CollectPackageSources(const CWX700Project& a_Project, const CHardwareConfig& a_Hardware,
                           const CPLCManager& a_Protocols, const QString& a_AppDir, PackageSources& a_Sources);
