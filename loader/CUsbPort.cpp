/*
 * Finds a configured panel among the attached USB devices and exchanges bulk transfers with it.
 * Open walks the device list and, for each device with an accepted id, ClaimPanel looks up the
 * pipes, opens the device and claims the interface. A non-null m_Handle means that all of this
 * succeeded, and Send and Receive rely on it together with the pipe addresses. Close undoes the
 * claim and resets these fields.
 */
#include "CUsbPort.h"

#include "CUsbContext.h"

#include <libusb.h>

CUsbPort::CUsbPort() : CUsbPort(CUsbDeviceIds::LoadDefault())
{
}

CUsbPort::CUsbPort(QList<CUsbDeviceId> a_Ids, int a_WaitMs) : m_Ids(std::move(a_Ids)), m_WaitMs(a_WaitMs)
{
}

CUsbPort::~CUsbPort()
{
    Close();
}

bool CUsbPort::Open()
{
    Close();
    libusb_context* context = UsbContext();
    if (!context || m_Ids.isEmpty())
        return false;
    libusb_device** devices = nullptr;
    const ssize_t count = libusb_get_device_list(context, &devices);
    // A matching device that cannot be claimed leaves m_Handle null, so the search moves on to the
    // next one. A failed listing gives a negative count and skips the loop.
    for (ssize_t i = 0; i < count && !m_Handle; ++i)
        if (IsPanel(devices[i]))
            ClaimPanel(devices[i]);
    // The 1 drops the list's reference to each device; an open handle holds its own, so the
    // claimed panel outlives the list.
    if (devices)
        libusb_free_device_list(devices, 1);
    return m_Handle != nullptr;
}

bool CUsbPort::IsPanel(libusb_device* a_Device) const
{
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(a_Device, &descriptor) != LIBUSB_SUCCESS)
        return false;
    return m_Ids.contains(CUsbDeviceId{descriptor.idVendor, descriptor.idProduct});
}

bool CUsbPort::ClaimPanel(libusb_device* a_Device)
{
    // Descriptors can be read without opening the device, and the claim below needs the
    // m_Interface found here.
    if (!FindBulkPipes(a_Device))
        return false;
    if (libusb_open(a_Device, &m_Handle) != LIBUSB_SUCCESS) {
        m_Handle = nullptr;
        return false;
    }
    // A kernel driver bound to the interface would keep it from us; libusb
    // gives it back when the interface is released.
    libusb_set_auto_detach_kernel_driver(m_Handle, 1);
    if (libusb_claim_interface(m_Handle, m_Interface) != LIBUSB_SUCCESS) {
        libusb_close(m_Handle);
        m_Handle = nullptr;
        return false;
    }
    return true;
}

bool CUsbPort::FindBulkPipes(libusb_device* a_Device)
{
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(a_Device, &config) != LIBUSB_SUCCESS)
        return false;
    bool found = false;
    for (int i = 0; i < config->bNumInterfaces && !found; ++i) {
        if (config->interface[i].num_altsetting < 1)
            continue;
        // Only alternate setting 0 is considered, the one in force unless another is selected.
        const libusb_interface_descriptor& setting = config->interface[i].altsetting[0];
        unsigned char readPipe = 0;
        unsigned char writePipe = 0;
        for (int e = 0; e < setting.bNumEndpoints; ++e) {
            const libusb_endpoint_descriptor& endpoint = setting.endpoint[e];
            if ((endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) != LIBUSB_TRANSFER_TYPE_BULK)
                continue;
            // The direction bit picks the slot and the first bulk endpoint of each direction wins:
            // 0x81 goes to readPipe, 0x02 to writePipe. Zero can mark an empty slot because
            // endpoint 0 is reserved for control transfers.
            unsigned char& pipe = (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_IN) ? readPipe : writePipe;
            if (!pipe)
                pipe = endpoint.bEndpointAddress;
        }
        if (readPipe && writePipe) {
            m_Interface = setting.bInterfaceNumber;
            m_ReadPipe = readPipe;
            m_WritePipe = writePipe;
            found = true;
        }
    }
    libusb_free_config_descriptor(config);
    return found;
}

bool CUsbPort::Close()
{
    if (m_Handle) {
        // Releasing needs the open handle, so it comes before the close.
        libusb_release_interface(m_Handle, m_Interface);
        libusb_close(m_Handle);
        m_Handle = nullptr;
    }
    m_Interface = -1;
    m_ReadPipe = 0;
    m_WritePipe = 0;
    return true;
}

bool CUsbPort::Send(const quint8* a_Data, int a_Length, int)
{
    if (!m_Handle || a_Length <= 0)
        return false;
    int transferred = 0;
    const int result = libusb_bulk_transfer(m_Handle, m_WritePipe, const_cast<unsigned char*>(a_Data), a_Length,
                                            &transferred, unsigned(m_WaitMs));
    return result == LIBUSB_SUCCESS && transferred == a_Length;
}

bool CUsbPort::Receive(quint8* a_Buffer, int a_Capacity, int a_TimeoutUnits)
{
    // The transfer below asks for a whole packet whatever a_Capacity says, so a smaller buffer
    // would be overrun.
    if (!m_Handle || a_Capacity < kUsbMaxPacket)
        return false;
    // The synchronous transfer returns only once libusb has completed or
    // cancelled it, so a reply that times out can never land in a_Buffer later.
    int transferred = 0;
    const int result = libusb_bulk_transfer(m_Handle, m_ReadPipe, a_Buffer, kUsbMaxPacket, &transferred,
                                            unsigned(a_TimeoutUnits * m_WaitMs));
    return result == LIBUSB_SUCCESS && IsCompleteReply(a_Buffer, transferred);
}
