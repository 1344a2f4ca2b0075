/*
 * Keeps the libusb context in a function-local static: the first caller starts it, once even when
 * threads race, and a failed start stays null without another try.
 */
#include "CUsbContext.h"

#include <libusb.h>

namespace {

class CUsbContextHolder {
public:
    CUsbContextHolder()
    {
        if (libusb_init(&m_Context) != LIBUSB_SUCCESS)
            m_Context = nullptr;
    }
    ~CUsbContextHolder()
    {
        if (m_Context)
            libusb_exit(m_Context);
    }
    CUsbContextHolder(const CUsbContextHolder&) = delete;
    CUsbContextHolder& operator=(const CUsbContextHolder&) = delete;

    libusb_context* m_Context = nullptr;
};

} // namespace

libusb_context* UsbContext()
{
    static CUsbContextHolder holder;
    return holder.m_Context;
}
