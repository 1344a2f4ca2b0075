#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The vendor and product ids the USB transport accepts as a panel. The suite
// knows no panel's ids of its own: they come from "km510-usb.ini", read
// beside the program and in the user's configuration folder, key "usb/devices",
// a list of "vvvv:pppp" hexadecimal pairs.
struct CUsbDeviceId {
    quint16 m_Vendor = 0;
    quint16 m_Product = 0;
    bool operator==(const CUsbDeviceId&) const = default;
};

class CUsbDeviceIds {
public:
    static constexpr char kFileName[] = "km510-usb.ini";

    // The ids of every file in a_Files that exists, in order, without repeats.
    static QList<CUsbDeviceId> Load(const QStringList& a_Files);
    // The ids in the two standard places.
    static QList<CUsbDeviceId> LoadDefault();
    static QStringList DefaultFiles();
    // The pairs in one settings value; malformed pairs are left out.
    static QList<CUsbDeviceId> Parse(const QString& a_Text);
};
