/*
 * Builds protocol frames and converts integers to and from low-byte-first order, byte by byte, so
 * the host's own byte order and alignment rules play no part.
 */
#include "DownloadFrame.h"

quint8 FrameChecksum(const quint8* a_Data, int a_Count)
{
    const int count = a_Count & 0xFFFF;
    quint8 sum = 0;
    for (int i = 0; i < count; ++i)
        sum = quint8(sum + a_Data[i]);
    return sum;
}

QByteArray BuildFrame(quint8 a_Command, const QByteArray& a_Payload)
{
    QByteArray frame;
    frame.reserve(a_Payload.size() + kFrameOverhead);
    frame.append(char(kFrameStart0));
    frame.append(char(kFrameStart1));
    AppendU16(frame, quint16(a_Payload.size() + kFrameOverhead));
    frame.append(char(a_Command));
    frame.append(a_Payload);
    // The sum is taken before its own byte is appended. Command 0x01 without payload gives 5A A5
    // 06 00 01, which adds up to 0x106, so the last byte is 06.
    frame.append(char(FrameChecksum(reinterpret_cast<const quint8*>(frame.constData()), int(frame.size()))));
    return frame;
}

void AppendU16(QByteArray& a_Dest, quint16 a_Value)
{
    a_Dest.append(char(a_Value & 0xFF));
    a_Dest.append(char(a_Value >> 8));
}

void AppendU32(QByteArray& a_Dest, quint32 a_Value)
{
    AppendU16(a_Dest, quint16(a_Value & 0xFFFF));
    AppendU16(a_Dest, quint16(a_Value >> 16));
}

quint16 ReadU16(const quint8* a_Data)
{
    return quint16(a_Data[0] | (a_Data[1] << 8));
}

quint32 ReadU32(const quint8* a_Data)
{
    return quint32(ReadU16(a_Data)) | (quint32(ReadU16(a_Data + 2)) << 16);
}
