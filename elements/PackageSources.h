#pragma once

#include <QString>

// The files a download package is made of, as full paths. An empty driver
// path leaves its entry empty; an empty second firmware path means the panel
// model names no firmware for device model 2.
struct PackageSources {
    QString m_ImagePath;
    QString m_DriverPaths[2];
    QString m_FirmwarePaths[2];
};
