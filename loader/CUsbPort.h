#pragma once

#include "CDownloadPort.h"
#include "CUsbDeviceIds.h"

struct libusb_device;
struct libusb_device_handle;

// The USB transport: the first attached device whose vendor and product id are
// in the configured list and that opens and lets us claim an interface with a
// bulk IN endpoint (the panel's read pipe, "PIPE0") and a bulk OUT endpoint
// (its write pipe, "PIPE1").
class CUsbPort : public CDownloadPort {
public:
    CUsbPort();
    explicit CUsbPort(QList<CUsbDeviceId> a_Ids, int a_WaitMs = kPortWaitMs);
    ~CUsbPort() override;
    CUsbPort(const CUsbPort&) = delete;
    CUsbPort& operator=(const CUsbPort&) = delete;

    int GetMaxPacket() const override { return kUsbMaxPacket; }
    bool Receive(quint8* a_Buffer, int a_Capacity, int a_TimeoutUnits) override;
    bool Close() override;
    bool Open() override;
    // False while no panel ids are configured.
    bool IsConfigured() const override { return !m_Ids.isEmpty(); }
    bool Send(const quint8* a_Data, int a_Length, int a_TimeoutUnits) override;

    bool IsOpen() const { return m_Handle != nullptr; }

private:
    bool IsPanel(libusb_device* a_Device) const;
    bool ClaimPanel(libusb_device* a_Device);
    bool FindBulkPipes(libusb_device* a_Device);

    QList<CUsbDeviceId> m_Ids;
    int m_WaitMs;
    libusb_device_handle* m_Handle = nullptr;
    int m_Interface = -1;
    unsigned char m_ReadPipe = 0;
    unsigned char m_WritePipe = 0;
};
