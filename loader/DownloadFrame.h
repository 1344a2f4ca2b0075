#pragma once

#include <QByteArray>
#include <QtGlobal>

// Frames of the download protocol: 0x5A 0xA5, a u16 length of the whole frame
// (low byte first), the command, the payload and an 8-bit checksum of every
// byte before it.
namespace DownloadCommand {
enum : quint8 {
    DeviceInfo = 0x01,
    EnterDownloadMode = 0x02,
    EnterBootMode = 0x04,
    Finish = 0x05,
    Erase = 0x10,
    WriteBlock = 0x11,
    EndPart = 0x12,
};
}

inline constexpr quint8 kFrameStart0 = 0x5A;
inline constexpr quint8 kFrameStart1 = 0xA5;
// Start bytes, length, command and checksum: the frame without its payload.
inline constexpr int kFrameOverhead = 6;
// The signature that opens a download image; the panel expects it as the
// payload of the mode and finish commands.
inline constexpr char kImageSignature[] = "Ostrel";

// 8-bit sum of the first a_Count bytes, a_Count taken modulo 65536.
quint8 FrameChecksum(const quint8* a_Data, int a_Count);

// A complete frame: start bytes, length, a_Command, a_Payload, checksum.
QByteArray BuildFrame(quint8 a_Command, const QByteArray& a_Payload);

// Little-endian helpers shared by the frame builders and the package reader.
void AppendU16(QByteArray& a_Dest, quint16 a_Value);
void AppendU32(QByteArray& a_Dest, quint32 a_Value);
quint16 ReadU16(const quint8* a_Data);
quint32 ReadU32(const quint8* a_Data);
