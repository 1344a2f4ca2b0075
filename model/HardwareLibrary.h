#pragma once

#include "CHardwareConfig.h"

#include <QList>
#include <QString>
#include <QStringList>

// One model file of the hardware library under <program folder>/lib/hardware.
struct HardwareLibraryEntry
{
    int m_Id = 0;
    QString m_Path;
    QString m_Description;
};

// Every usable model file, sorted by model identifier (equal identifiers keep
// the order of the file names). Built by the first call that needs it.
extern QList<HardwareLibraryEntry> g_HardwareLibrary;

// The panel model of the open project; empty while no project is open.
extern CHardwareConfig g_CurrentHardware;

// The folder of the model files, their templates and firmware files:
// a_AppDir/lib/hardware. Names of files in it that a model file gives are
// matched with ResolveLibraryPath.
QString HardwareFolder(const QString& a_AppDir);

// Reads every model file of a_AppDir/lib/hardware, reporting each one that
// cannot be used, and gives the entries in library order.
QList<HardwareLibraryEntry> ReadHardwareLibrary(const QString& a_AppDir);

// Builds g_HardwareLibrary from GetAppDir() when it holds no entry.
void ScanHardwareLibrary();
// Loads the first model with that identifier into a_Config; 0 with a_Config
// unchanged when the library has none.
int LoadHardwareById(CHardwareConfig& a_Config, int a_Id);
// Loads the model at that library position into a_Config.
int LoadHardwareByIndex(CHardwareConfig& a_Config, int a_Index);
// Appends every model's description, in library order.
void GetHardwareDescriptions(QStringList& a_Descriptions);

// Loads the open project's panel model into g_CurrentHardware. A model that
// the library does not hold empties g_CurrentHardware rather than keeping the
// previous project's model, and the user is told. Returns the load's result.
int LoadCurrentHardware(int a_Id);
