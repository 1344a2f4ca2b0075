#pragma once

struct libusb_context;

// The one libusb context of the process, made on first use and ended when the
// process exits; null when libusb cannot start (no USB subsystem).
libusb_context* UsbContext();
