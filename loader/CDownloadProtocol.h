#pragma once

#include "CDownloadPortFactory.h"
#include "DeviceInfo.h"

#include <QByteArray>

#include <memory>

class CDownloadPort;
class CSleeper;

// The loader's side of the download protocol: builds each request, sends it
// through the transport it owns, and judges the reply. Every command gives
// true only for a well-formed reply to that command with status 1 (1 or 2 for
// the device information).
class CDownloadProtocol {
public:
    enum : quint8 { StatusDone = 1, StatusInfoAlternative = 2, StatusChecksumError = 3 };
    static constexpr int kReplyBufferSize = 5020;

    explicit CDownloadProtocol(CSleeper& a_Sleeper, PortFactory a_Factory = CreateDownloadPort);
    ~CDownloadProtocol();
    CDownloadProtocol(const CDownloadProtocol&) = delete;
    CDownloadProtocol& operator=(const CDownloadProtocol&) = delete;

    // Builds the transport and opens it; a transport that is not configured
    // (IsPortConfigured) is not opened.
    bool Open(const CPortSettings& a_Settings);
    // False after an Open whose transport lacked its settings.
    bool IsPortConfigured() const;
    bool Close();
    int GetMaxPacket() const;

    bool GetDeviceInfo(DeviceInfo& a_Info);
    bool EnterDownloadMode();
    bool EnterBootMode();
    bool Finish();
    bool Erase(quint8 a_PartType, quint16 a_BlockCount, quint32 a_Length, quint32 a_ByteSum, quint16 a_Tag);
    bool WriteBlock(const quint8* a_Data, quint16 a_BlockIndex, int a_DataLength);
    bool EndPart();

    // Status byte of the last reply that was a well-formed reply to its
    // command; 0 when the last command got none.
    quint8 LastStatus() const { return m_LastStatus; }

private:
    bool Transact(const QByteArray& a_Request, quint8 a_Command, int a_MinReplyLength, int a_WaitBeforeReceiveMs,
                  QByteArray* a_Reply = nullptr);

    CSleeper& m_Sleeper;
    PortFactory m_Factory;
    std::unique_ptr<CDownloadPort> m_Port;
    quint8 m_LastStatus = 0;
};
