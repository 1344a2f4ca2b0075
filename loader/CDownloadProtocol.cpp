/*
 * Turns each download command into one framed request and one checked reply. The command methods
 * build a payload and pass it to Transact, which sends the frame, receives the answer, checks it
 * and records its status byte. Open has to come first: without a transport every command returns
 * false.
 */
#include "CDownloadProtocol.h"

#include "CDownloadPort.h"
#include "CSleeper.h"
#include "DownloadFrame.h"

#include <vector>

namespace {

// A reply carries at least start bytes, length, command, status and checksum;
// the device information adds its 10 bytes.
constexpr int kMinReplyLength = 7;
constexpr int kMinInfoReplyLength = 7 + DeviceInfo::kSize;
// Two start bytes, two length bytes, the command and the status come first: 2 + 2 + 1 + 1 = 6.
constexpr int kInfoOffset = 6;
// The panel needs a moment to gather its information before it answers.
constexpr int kInfoReplyDelayMs = 100;

QByteArray Signature()
{
    return QByteArray(kImageSignature, sizeof(kImageSignature) - 1);
}

} // namespace

CDownloadProtocol::CDownloadProtocol(CSleeper& a_Sleeper, PortFactory a_Factory)
    : m_Sleeper(a_Sleeper), m_Factory(std::move(a_Factory))
{
}

CDownloadProtocol::~CDownloadProtocol()
{
    Close();
}

bool CDownloadProtocol::Open(const CPortSettings& a_Settings)
{
    // The old transport is closed and destroyed before the factory runs, so two transports never
    // hold the panel at once.
    if (m_Port) {
        m_Port->Close();
        m_Port.reset();
    }
    m_Port = m_Factory(a_Settings);
    // A transport that fails to open stays in m_Port, which lets IsPortConfigured tell the caller
    // why.
    return m_Port && m_Port->IsConfigured() && m_Port->Open();
}

bool CDownloadProtocol::IsPortConfigured() const
{
    // No transport counts as configured, so a factory that returned null is reported as a failed
    // start and not as missing ids.
    return !m_Port || m_Port->IsConfigured();
}

bool CDownloadProtocol::Close()
{
    // The transport object is kept, so GetMaxPacket still answers after a close.
    if (m_Port)
        m_Port->Close();
    return true;
}

int CDownloadProtocol::GetMaxPacket() const
{
    return m_Port ? m_Port->GetMaxPacket() : 0;
}

bool CDownloadProtocol::GetDeviceInfo(DeviceInfo& a_Info)
{
    QByteArray reply;
    if (!Transact(BuildFrame(DownloadCommand::DeviceInfo, {}), DownloadCommand::DeviceInfo, kMinInfoReplyLength,
                  kInfoReplyDelayMs, &reply))
        return false;
    a_Info = DeviceInfo::FromBytes(reinterpret_cast<const quint8*>(reply.constData()) + kInfoOffset);
    return true;
}

bool CDownloadProtocol::EnterDownloadMode()
{
    return Transact(BuildFrame(DownloadCommand::EnterDownloadMode, Signature()), DownloadCommand::EnterDownloadMode,
                    kMinReplyLength, 0);
}

bool CDownloadProtocol::EnterBootMode()
{
    return Transact(BuildFrame(DownloadCommand::EnterBootMode, Signature()), DownloadCommand::EnterBootMode,
                    kMinReplyLength, 0);
}

bool CDownloadProtocol::Finish()
{
    return Transact(BuildFrame(DownloadCommand::Finish, Signature()), DownloadCommand::Finish, kMinReplyLength, 0);
}

bool CDownloadProtocol::Erase(quint8 a_PartType, quint16 a_BlockCount, quint32 a_Length, quint32 a_ByteSum,
                              quint16 a_Tag)
{
    // The payload order differs from the parameter order: type, tag, length, byte sum, block
    // count.
    QByteArray payload;
    payload.append(char(a_PartType));
    AppendU16(payload, a_Tag);
    AppendU32(payload, a_Length);
    AppendU32(payload, a_ByteSum);
    AppendU16(payload, a_BlockCount);
    return Transact(BuildFrame(DownloadCommand::Erase, payload), DownloadCommand::Erase, kMinReplyLength, 0);
}

bool CDownloadProtocol::WriteBlock(const quint8* a_Data, quint16 a_BlockIndex, int a_DataLength)
{
    QByteArray payload;
    AppendU16(payload, a_BlockIndex);
    payload.append(reinterpret_cast<const char*>(a_Data), a_DataLength);
    return Transact(BuildFrame(DownloadCommand::WriteBlock, payload), DownloadCommand::WriteBlock, kMinReplyLength,
                    0);
}

bool CDownloadProtocol::EndPart()
{
    return Transact(BuildFrame(DownloadCommand::EndPart, {}), DownloadCommand::EndPart, kMinReplyLength, 0);
}

bool CDownloadProtocol::Transact(const QByteArray& a_Request, quint8 a_Command, int a_MinReplyLength,
                                 int a_WaitBeforeReceiveMs, QByteArray* a_Reply)
{
    // Cleared before sending, so a failed exchange cannot leave the status of an earlier command
    // behind.
    m_LastStatus = 0;
    if (!m_Port || !m_Port->Send(reinterpret_cast<const quint8*>(a_Request.constData()), int(a_Request.size()), 1))
        return false;
    if (a_WaitBeforeReceiveMs > 0)
        m_Sleeper.Sleep(a_WaitBeforeReceiveMs);
    std::vector<quint8> buffer(kReplyBufferSize, 0);
    if (!m_Port->Receive(buffer.data(), kReplyBufferSize, 1))
        return false;
    // The transport checked the length field against what arrived and the
    // checksum; a reply too short to hold the fields read here is refused
    // before they are read.
    const int length = ReadU16(buffer.data() + 2);
    // The upper limit on length keeps the copy into a_Reply inside the buffer, and the command
    // comparison refuses an answer that belongs to another request.
    if (buffer[0] != kFrameStart0 || buffer[1] != kFrameStart1 || length < a_MinReplyLength ||
        length > kReplyBufferSize || buffer[4] != a_Command)
        return false;
    // Stored before it is judged, so after a refusal the caller can still read the reason, as
    // DownloadPart does for a checksum error.
    m_LastStatus = buffer[5];
    const bool statusOk = m_LastStatus == StatusDone ||
                          (a_Command == DownloadCommand::DeviceInfo && m_LastStatus == StatusInfoAlternative);
    if (!statusOk)
        return false;
    if (a_Reply)
        *a_Reply = QByteArray(reinterpret_cast<const char*>(buffer.data()), length);
    return true;
}
