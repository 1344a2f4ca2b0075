#pragma once

#include "CDownloadPortFactory.h"
#include "CPortSettings.h"
#include "DeviceInfo.h"
#include "PackagePart.h"

#include <QString>

#include <atomic>

class CDownloadProtocol;
class CDownloadView;
class CPackageReader;
class CSleeper;

// One download of a package into the panel: connect, update the panel's
// firmware through its boot loader when needed, send the user data and the
// drivers, finish. Runs without a display; everything it shows goes through
// the view and every wait through the sleeper.
class CDownloadSequence {
public:
    enum class Result { Succeeded, Failed, Cancelled };

    CDownloadSequence(CDownloadView& a_View, CSleeper& a_Sleeper, PortFactory a_Factory = CreateDownloadPort);

    void SetPackagePath(const QString& a_Path) { m_PackagePath = a_Path; }
    void SetForceUpdate(bool a_Force) { m_ForceUpdate = a_Force; }
    // Asks a running sequence to stop at the next step, quietly.
    void Cancel() { m_Cancelled = true; }

    Result DownloadProject();

private:
    // Opens the port and asks the panel for its mode, model and firmware
    // version. A transport without its settings (no USB ids) is reported as
    // such, not as a failure to reach the panel.
    bool OpenAndIdentify(CDownloadProtocol& a_Protocol, DeviceInfo& a_Info);
    bool RunDownload();
    bool CheckPackage(const DeviceInfo& a_Info, int a_ModelClass, int a_BlockSize, bool& a_UpdateFirmware);
    bool CheckCapacity(CPackageReader& a_Reader, int a_ModelClass);
    bool UpdateFirmware();
    bool WaitForPanel(CDownloadProtocol& a_Protocol);
    bool OpenPackage(CPackageReader& a_Reader);
    bool DownloadPart(CDownloadProtocol& a_Protocol, CPackageReader& a_Reader, const PackagePart& a_Part,
                      quint8 a_PartType);
    bool Fail(int a_MessageId, const QString& a_Argument = {});

    CDownloadView& m_View;
    CSleeper& m_Sleeper;
    PortFactory m_Factory;
    CPortSettings m_Settings;
    QString m_PackagePath;
    bool m_ForceUpdate = false;
    std::atomic<bool> m_Cancelled = false;
};

// Data blocks a part of a_Length bytes takes with a_BlockSize bytes a block.
quint64 BlockCount(quint32 a_Length, int a_BlockSize);
// The label of a part type in progress texts and messages.
QString PartLabel(quint8 a_PartType);
