#pragma once

#include <QtGlobal>

struct CPortSettings;

// The transport under the download protocol: one request frame out, one reply
// frame back. The base operations do nothing and report success.
class CDownloadPort {
public:
    virtual ~CDownloadPort() = default;

    virtual int GetMaxPacket() const { return 0; }
    // One reply frame into a_Buffer (at least 64 bytes); true only when a
    // complete frame with a good checksum arrived within a_TimeoutUnits x 2 s.
    virtual bool Receive(quint8* a_Buffer, int a_Capacity, int a_TimeoutUnits);
    virtual bool Close() { return true; }
    virtual bool SetParameters(const CPortSettings& a_Settings);
    virtual bool Open() { return true; }
    // Whether the transport knows enough to look for a panel at all (the USB
    // transport needs the panel's ids); checked before the first Open so that
    // a missing setting is not reported as a communication failure.
    virtual bool IsConfigured() const { return true; }
    virtual bool Send(const quint8* a_Data, int a_Length, int a_TimeoutUnits);
};

// The largest frame either transport carries: one full-speed bulk packet.
inline constexpr int kUsbMaxPacket = 64;
// The fixed wait of one send and of one receive time-out unit.
inline constexpr int kPortWaitMs = 2000;

// The checks every transport makes on the a_Count bytes it received: more than
// 4 bytes, at least as many as the frame's length field says, and the 8-bit sum
// of all bytes before the last byte of the frame equal to that byte.
bool IsCompleteReply(const quint8* a_Data, int a_Count);
