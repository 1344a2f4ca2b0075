/*
 * Fills a PackageSources in a fixed order: the image path, the drivers of the two ports, then the
 * firmware. Only the firmware step can fail, and by then the earlier paths are already set, so a
 * caller must not use the result after false.
 */
#include "PackageSources.h"

#include "CHardwareConfig.h"
#include "CPLCManager.h"
#include "CWX700Project.h"
#include "HardwareLibrary.h"
#include "LibraryFolder.h"
#include "MessageSink.h"
#include "StringTable.h"

namespace {

bool IsPlainFileName(const QString& a_Name)
{
    // The two dots are refused anywhere in the name, so "a..bin" fails as well as "../a.bin".
    return !a_Name.isEmpty() && !a_Name.contains(QLatin1Char('/')) && !a_Name.contains(QLatin1Char('\\'))
        && !a_Name.contains(QStringLiteral(".."));
}

bool FirmwarePath(const QString& a_Name, const QString& a_AppDir, QString& a_Path)
{
    if (!IsPlainFileName(a_Name)) {
        ShowMessage(ResString(IDS_FILE_OPEN_FAILED).arg(a_Name, QStringLiteral("not a file of lib/hardware")),
                    MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    // Model files name their firmware as written on a system whose file
    // names ignore letter case.
    a_Path = ResolveLibraryPath(HardwareFolder(a_AppDir), a_Name);
    return true;
}

QString DriverPath(const CPortCom& a_Port, int a_PortNumber, const CPLCManager& a_Protocols)
{
    int manufacturer = 0;
    int model = 0;
    // The used flag is tested first, so an unused port is not looked up; FindById supplies the two
    // indexes that ProtocolBinPath needs.
    if (!a_Port.m_Used || !a_Protocols.FindById(int(a_Port.m_ProtocolId), manufacturer, model))
        return QString();
    return a_Protocols.ProtocolBinPath(manufacturer, model, a_PortNumber);
}

} // namespace

bool CollectPackageSources(const CWX700Project& a_Project, const CHardwareConfig& a_Hardware,
                           const CPLCManager& a_Protocols, const QString& a_AppDir, PackageSources& a_Sources)
{
    a_Sources = PackageSources();
    a_Sources.m_ImagePath = a_Project.GetImagePath();
    for (int i = 0; i < 2; ++i)
        a_Sources.m_DriverPaths[i] = DriverPath(a_Project.m_PortCom[i], i, a_Protocols);
    // The first firmware is required: an empty name fails the plain-name test and is reported. The
    // second is optional, so its emptiness is tested before FirmwarePath could report it.
    if (!FirmwarePath(a_Hardware.m_HwFile, a_AppDir, a_Sources.m_FirmwarePaths[0]))
        return false;
    return a_Hardware.m_HwFile2.isEmpty() || FirmwarePath(a_Hardware.m_HwFile2, a_AppDir, a_Sources.m_FirmwarePaths[1]);
}
