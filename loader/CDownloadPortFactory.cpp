/*
 * Chooses the transport from the port type and an environment variable.
 */
#include "CDownloadPortFactory.h"

#include "CPortSettings.h"
#include "CSocketPort.h"
#include "CUsbPort.h"

std::unique_ptr<CDownloadPort> CreateDownloadPort(const CPortSettings& a_Settings)
{
    if (a_Settings.m_Type != CPortSettings::TypeUsb)
        return nullptr;
    std::unique_ptr<CDownloadPort> port;
    const QString socketPath = qEnvironmentVariable("KM510_PANEL_SOCKET");
    if (!socketPath.isEmpty())
        port = std::make_unique<CSocketPort>(socketPath);
    else
        port = std::make_unique<CUsbPort>();
    // The settings go in first, so the caller can go straight on to IsConfigured and Open.
    port->SetParameters(a_Settings);
    return port;
}
