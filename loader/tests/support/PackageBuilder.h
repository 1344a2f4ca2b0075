#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The files a download package is made from, as the designer would hand them
// over: the image, the driver file of each used port with a driver, and the
// firmware files of the panel model (each driver and firmware file opens with
// a 16-byte header of the panel's own, not packed; the u16 at offset 8 of a
// firmware file is its version).
struct FixtureSources {
    QByteArray m_Image;
    std::optional<QByteArray> m_Driver0;
    std::optional<QByteArray> m_Driver1;
    QByteArray m_Firmware1;
    std::optional<QByteArray> m_Firmware2;
};

// The package bytes for a_Sources, written field by field as the designer's
// package writer does: version 2, two entries, parts padded to 4 bytes.
QByteArray BuildPackage(const FixtureSources& a_Sources);

// A version-1 package: an 88-byte header, a table of one entry at 88 (the
// driver, or empty), then the image, the driver and the one firmware part,
// each padded to 4 bytes.
QByteArray BuildVersion1Package(const QByteArray& a_Image, const QByteArray& a_DriverBody, quint16 a_FirmwareVersion,
                                const QByteArray& a_FirmwareBody);

// A firmware file: 16 header bytes with a_Version at offset 8, then a_Body.
QByteArray FirmwareFile(quint16 a_Version, const QByteArray& a_Body);
// A driver file: 16 header bytes (with a non-zero u16 at offset 8, which the
// package must not take as a tag), then a_Body.
QByteArray DriverFile(const QByteArray& a_Body);
// a_Count bytes counting up from a_First, wrapping at 256.
QByteArray Pattern(int a_Count, quint8 a_First = 0);

bool WriteFile(const QString& a_Path, const QByteArray& a_Bytes);
