/*
 * Keeps the list of usable panel models and loads a model on request. The look-ups call
 * ScanHardwareLibrary first, which fills the shared list from the model files. The list holds only
 * identifier, path and description, so loading a model reads its file again. LoadCurrentHardware
 * does this for the open project's model.
 */
#include "HardwareLibrary.h"

#include "AppDir.h"
#include "LibraryFolder.h"
#include "MessageSink.h"

#include <QDir>

#include <algorithm>

QList<HardwareLibraryEntry> g_HardwareLibrary;
CHardwareConfig g_CurrentHardware;

QString HardwareFolder(const QString& a_AppDir)
{
    return QDir(a_AppDir).filePath(QStringLiteral("lib/hardware"));
}

QList<HardwareLibraryEntry> ReadHardwareLibrary(const QString& a_AppDir)
{
    QList<HardwareLibraryEntry> entries;
    for (const QString& path : ListLibraryFiles(HardwareFolder(a_AppDir))) {
        // The whole file is read here, so a model that cannot be used is
        // reported when the library loads and never offered.
        CHardwareConfig config;
        if (config.Load(path))
            entries.append({config.m_Id, path, config.m_Description});
    }
    // LoadHardwareById takes the first match, so the kept order decides which of two files with
    // the same identifier is used.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const HardwareLibraryEntry& a, const HardwareLibraryEntry& b) { return a.m_Id < b.m_Id; });
    return entries;
}

void ScanHardwareLibrary()
{
    // An empty result is not remembered: while no usable model is found, each call reads the
    // folder again.
    if (g_HardwareLibrary.isEmpty())
        g_HardwareLibrary = ReadHardwareLibrary(GetAppDir());
}

int LoadHardwareById(CHardwareConfig& a_Config, int a_Id)
{
    ScanHardwareLibrary();
    for (const HardwareLibraryEntry& entry : g_HardwareLibrary)
        if (entry.m_Id == a_Id)
            return a_Config.Load(entry.m_Path);
    return 0;
}

int LoadHardwareByIndex(CHardwareConfig& a_Config, int a_Index)
{
    ScanHardwareLibrary();
    if (a_Index < 0 || a_Index >= g_HardwareLibrary.size())
        return 0;
    return a_Config.Load(g_HardwareLibrary[a_Index].m_Path);
}

void GetHardwareDescriptions(QStringList& a_Descriptions)
{
    ScanHardwareLibrary();
    for (const HardwareLibraryEntry& entry : g_HardwareLibrary)
        a_Descriptions.append(entry.m_Description);
}

int LoadCurrentHardware(int a_Id)
{
    if (LoadHardwareById(g_CurrentHardware, a_Id))
        return 1;
    // LoadHardwareById returns 0 both for an unknown identifier and for a failed load, so the
    // list, filled by that call, is searched again to tell them apart.
    const bool listed = std::any_of(g_HardwareLibrary.cbegin(), g_HardwareLibrary.cend(),
                                    [a_Id](const HardwareLibraryEntry& e) { return e.m_Id == a_Id; });
    g_CurrentHardware = CHardwareConfig();
    // A listed file that cannot be read any more has been reported by Load.
    if (!listed)
        ShowMessage(QStringLiteral("The panel model %1 is not in the hardware library").arg(a_Id));
    return 0;
}
