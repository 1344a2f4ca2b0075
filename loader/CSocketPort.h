#pragma once

#include "CDownloadPort.h"

#include <QString>

// The transport to the panel emulator of the tests: an AF_UNIX SOCK_SEQPACKET
// connection where every message is exactly one bulk packet. Open fails while
// nothing listens on the path, as a USB open fails while the panel restarts.
class CSocketPort : public CDownloadPort {
public:
    explicit CSocketPort(QString a_Path, int a_WaitMs = kPortWaitMs);
    ~CSocketPort() override;

    int GetMaxPacket() const override { return kUsbMaxPacket; }
    bool Receive(quint8* a_Buffer, int a_Capacity, int a_TimeoutUnits) override;
    bool Close() override;
    bool Open() override;
    bool Send(const quint8* a_Data, int a_Length, int a_TimeoutUnits) override;

private:
    bool WaitFor(short a_Events, int a_Milliseconds) const;

    QString m_Path;
    int m_WaitMs;
    int m_Socket = -1;
};
