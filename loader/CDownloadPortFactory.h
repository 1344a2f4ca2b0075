#pragma once

#include "CDownloadPort.h"

#include <functional>
#include <memory>

struct CPortSettings;

// Builds the transport the settings name: for USB the libusb transport, or,
// when KM510_PANEL_SOCKET names a socket path, the transport to the panel
// emulator that the tests run. Null for any other transport type.
std::unique_ptr<CDownloadPort> CreateDownloadPort(const CPortSettings& a_Settings);

using PortFactory = std::function<std::unique_ptr<CDownloadPort>(const CPortSettings&)>;
