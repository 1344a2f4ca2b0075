/*
 * Takes one request frame at a time, changes the panel's state and builds the reply. Handle
 * answers first and only then applies a planned fault, so a fault spoils the reply but not what
 * the panel did. A part is gathered in m_Open: erase announces it, blocks fill it in order, and
 * end compares it with the announcement before storing it. A reply only asks for a restart; mode
 * and version change when Restart is called. The public methods that touch state take the lock,
 * and the private ones run under it.
 */
#include "CPanelEmulator.h"

namespace {

constexpr quint8 kStart0 = 0x5A;
constexpr quint8 kStart1 = 0xA5;
constexpr int kMaxBlockData = 56;
const QByteArray kSignature("Ostrel");

quint8 Sum8(const QByteArray& a_Bytes, qsizetype a_Count)
{
    // The sum wraps at 256: 0x5A + 0xA5 + 0x07 gives 0x06.
    quint8 sum = 0;
    for (qsizetype i = 0; i < a_Count; ++i)
        sum = quint8(sum + quint8(a_Bytes[i]));
    return sum;
}

quint16 U16(const QByteArray& a_Bytes, int a_At)
{
    // Low byte first: 0x34 0x12 reads as 0x1234. The casts keep a byte of 0x80 or more from being
    // sign-extended where char is signed. The caller makes sure both bytes exist.
    return quint16(quint8(a_Bytes[a_At]) | (quint8(a_Bytes[a_At + 1]) << 8));
}

quint32 U32(const QByteArray& a_Bytes, int a_At)
{
    return U16(a_Bytes, a_At) | (quint32(U16(a_Bytes, a_At + 2)) << 16);
}

void PutU16(QByteArray& a_Bytes, quint16 a_Value)
{
    a_Bytes.append(char(a_Value & 0xFF));
    a_Bytes.append(char(a_Value >> 8));
}

void Reseal(QByteArray& a_Frame)
{
    a_Frame[a_Frame.size() - 1] = char(Sum8(a_Frame, a_Frame.size() - 1));
}

bool IsWellFormed(const QByteArray& a_Request)
{
    // The size is tested first because the other tests index the frame. 6 bytes are the two start
    // bytes, the length, the command and the sum, with no payload.
    return a_Request.size() >= 6 && quint8(a_Request[0]) == kStart0 && quint8(a_Request[1]) == kStart1 &&
           U16(a_Request, 2) == a_Request.size() && Sum8(a_Request, a_Request.size() - 1) == quint8(a_Request.back());
}

QByteArray Status(quint8 a_Command, quint8 a_Status)
{
    return CPanelEmulator::Frame(a_Command, QByteArray(1, char(a_Status)));
}

} // namespace

bool EmulatorFault::Parse(const QString& a_Text, EmulatorFault& a_Fault)
{
    const QString kind = a_Text.section(QLatin1Char(':'), 0, 0);
    bool ok = true;
    const int value = a_Text.contains(QLatin1Char(':')) ? a_Text.section(QLatin1Char(':'), 1).toInt(&ok) : 0;
    static const QMap<QString, Kind> kinds = {
        {QStringLiteral("drop"), Kind::Drop},       {QStringLiteral("delay"), Kind::Delay},
        {QStringLiteral("corrupt"), Kind::Corrupt}, {QStringLiteral("misaddress"), Kind::Misaddress},
        {QStringLiteral("status"), Kind::Status},   {QStringLiteral("short"), Kind::Short},
    };
    // An unknown kind must be refused here, as value() would turn it into Drop. "delay:200" gives
    // Delay with 200, "drop" gives 0, and "delay:" fails on its empty number.
    if (!ok || !kinds.contains(kind))
        return false;
    a_Fault = EmulatorFault{kinds.value(kind), value};
    return true;
}

QByteArray CPanelEmulator::Frame(quint8 a_Command, const QByteArray& a_Payload)
{
    QByteArray frame;
    frame.append(char(kStart0));
    frame.append(char(kStart1));
    // The length counts the whole frame. Status 1 for command 0x10 is 7 bytes: 5A A5 07 00 10 01
    // 17.
    PutU16(frame, quint16(a_Payload.size() + 6));
    frame.append(char(a_Command));
    frame.append(a_Payload);
    // Keeps the place of the sum, since Reseal overwrites the last byte.
    frame.append(char(0));
    Reseal(frame);
    return frame;
}

void CPanelEmulator::SetMode(quint8 a_Mode)
{
    std::lock_guard lock(m_Mutex);
    m_Mode = a_Mode;
}

void CPanelEmulator::SetModel(quint16 a_Model)
{
    std::lock_guard lock(m_Mutex);
    m_Model = a_Model;
}

void CPanelEmulator::SetVersion(quint16 a_Version)
{
    std::lock_guard lock(m_Mutex);
    m_Version = a_Version;
}

void CPanelEmulator::SetModeAfterFirmware(quint8 a_Mode)
{
    std::lock_guard lock(m_Mutex);
    m_ModeAfterFirmware = a_Mode;
}

void CPanelEmulator::AddFault(int a_ReplyNumber, EmulatorFault a_Fault)
{
    std::lock_guard lock(m_Mutex);
    // There is one fault per request number: a second for the same number replaces the first.
    m_Faults.insert(a_ReplyNumber, a_Fault);
}

quint8 CPanelEmulator::Mode() const
{
    std::lock_guard lock(m_Mutex);
    return m_Mode;
}

quint16 CPanelEmulator::Version() const
{
    std::lock_guard lock(m_Mutex);
    return m_Version;
}

// The copies are made deep under the lock: a shared list would be detached
// later by the server thread while the reader still holds it.
QList<StoredPart> CPanelEmulator::Parts() const
{
    std::lock_guard lock(m_Mutex);
    QList<StoredPart> parts = m_Parts;
    parts.detach();
    return parts;
}

QStringList CPanelEmulator::Events() const
{
    std::lock_guard lock(m_Mutex);
    QStringList events = m_Events;
    events.detach();
    return events;
}

void CPanelEmulator::Restart()
{
    std::lock_guard lock(m_Mutex);
    // The command that caused the restart chose both values. Download mode and an unfinished part
    // are lost, while stored parts, events and the request count carry on.
    m_Mode = m_ModeAfterRestart;
    m_Version = m_VersionAfterRestart;
    m_DownloadMode = false;
    m_Open = OpenPart{};
    m_Events.append(QStringLiteral("restart mode=%1").arg(m_Mode));
}

PanelReply CPanelEmulator::Handle(const QByteArray& a_Request)
{
    std::lock_guard lock(m_Mutex);
    PanelReply reply;
    reply.m_Frame = Answer(a_Request, reply.m_RestartAfter);
    // Malformed requests count too. A block whose reply is dropped has still been taken, so
    // sending it again under the same number is refused.
    const auto fault = m_Faults.constFind(++m_Requests);
    if (fault != m_Faults.constEnd())
        ApplyFault(*fault, reply);
    return reply;
}

void CPanelEmulator::ApplyFault(const EmulatorFault& a_Fault, PanelReply& a_Reply)
{
    QByteArray& frame = a_Reply.m_Frame;
    switch (a_Fault.m_Kind) {
    case EmulatorFault::Kind::Drop:
        a_Reply.m_Send = false;
        break;
    case EmulatorFault::Kind::Delay:
        a_Reply.m_DelayMs = a_Fault.m_Value;
        break;
    case EmulatorFault::Kind::Corrupt:
        // The XOR always changes the sum byte, so the reply no longer adds up.
        frame[frame.size() - 1] = char(frame.back() ^ 0x55);
        break;
    case EmulatorFault::Kind::Misaddress:
        // Command 0x10 becomes 0x90 under a correct sum, so only a check of the command reveals
        // the fault.
        frame[4] = char(frame[4] ^ 0x80);
        Reseal(frame);
        break;
    case EmulatorFault::Kind::Status:
        // Byte 5 is there in every reply, because each payload begins with a status.
        frame[5] = char(a_Fault.m_Value);
        Reseal(frame);
        break;
    case EmulatorFault::Kind::Short:
        // Cuts device information from 17 bytes to a 7-byte status frame; a plain status reply
        // stays as it was.
        frame = Status(quint8(frame[4]), quint8(frame[5]));
        break;
    }
}

QByteArray CPanelEmulator::Answer(const QByteArray& a_Request, bool& a_Restart)
{
    if (!IsWellFormed(a_Request)) {
        m_Events.append(QStringLiteral("bad-frame"));
        // The reply repeats the command if the request is long enough to hold one, otherwise it
        // carries 0.
        return Status(a_Request.size() > 4 ? quint8(a_Request[4]) : 0, StatusFailed);
    }
    const quint8 command = quint8(a_Request[4]);
    switch (command) {
    case 0x01:
        m_Events.append(QStringLiteral("info"));
        return DeviceInfoReply();
    case 0x02:
    case 0x04:
    case 0x05:
        return AnswerMode(command, a_Request, a_Restart);
    case 0x10:
        return AnswerErase(a_Request);
    case 0x11:
        return AnswerBlock(a_Request);
    case 0x12:
        return AnswerEnd(a_Restart);
    default:
        m_Events.append(QStringLiteral("unknown %1").arg(command));
        return Status(command, StatusFailed);
    }
}

QByteArray CPanelEmulator::DeviceInfoReply() const
{
    QByteArray info;
    info.append(char(m_Mode));
    info.append(char(0));
    PutU16(info, 0);
    PutU16(info, m_Model);
    PutU16(info, 0);
    PutU16(info, m_Version);
    return Frame(0x01, QByteArray(1, char(StatusDone)) + info);
}

QByteArray CPanelEmulator::AnswerMode(quint8 a_Command, const QByteArray& a_Request, bool& a_Restart)
{
    // The payload lies between the 5-byte header and the sum; an empty one does not match.
    const bool signed_ = a_Request.mid(5, a_Request.size() - 6) == kSignature;
    if (a_Command == 0x02) {
        m_Events.append(QStringLiteral("download-mode"));
        // A wrong signature also switches download mode off.
        m_DownloadMode = signed_;
    } else if (a_Command == 0x04) {
        m_Events.append(QStringLiteral("boot-mode"));
        // In any mode but 1 a signed request is answered as done without a restart. The version is
        // carried over because no firmware was replaced.
        if (signed_ && m_Mode == 1) {
            m_ModeAfterRestart = 0;
            m_VersionAfterRestart = m_Version;
            a_Restart = true;
        }
    } else {
        m_Events.append(QStringLiteral("finish"));
        m_DownloadMode = false;
    }
    return Status(a_Command, signed_ ? StatusDone : StatusFailed);
}

QByteArray CPanelEmulator::AnswerErase(const QByteArray& a_Request)
{
    // A new erase drops the part still open, even when the erase itself is refused.
    m_Open = OpenPart{};
    // 19 bytes are the header 5, type 1, tag 2, length 4, byte sum 4, block count 2 and frame sum
    // 1.
    if (a_Request.size() != 19 || !m_DownloadMode) {
        m_Events.append(QStringLiteral("erase refused"));
        return Status(0x10, StatusFailed);
    }
    m_Open.m_Part.m_Type = quint8(a_Request[5]);
    m_Open.m_Part.m_Tag = U16(a_Request, 6);
    m_Open.m_Length = U32(a_Request, 8);
    m_Open.m_Part.m_ByteSum = U32(a_Request, 12);
    m_Open.m_Blocks = U16(a_Request, 16);
    // The boot loader takes only firmware; the running firmware takes the rest.
    const quint8 type = m_Open.m_Part.m_Type;
    m_Open.m_Active = m_Mode == 0 ? type == 1 : (type >= 2 && type <= 4);
    m_Events.append(QStringLiteral("erase %1 blocks=%2 length=%3%4")
                        .arg(type)
                        .arg(m_Open.m_Blocks)
                        .arg(m_Open.m_Length)
                        .arg(m_Open.m_Active ? QString() : QStringLiteral(" refused")));
    return Status(0x10, m_Open.m_Active ? StatusDone : StatusFailed);
}

QByteArray CPanelEmulator::AnswerBlock(const QByteArray& a_Request)
{
    const qsizetype dataLength = a_Request.size() - 8;
    // The size must be tested before the block number is read, as a well-formed frame can have
    // only 6 bytes. Numbers start at 0 and allow no gap or repeat.
    const bool accepted = m_Open.m_Active && a_Request.size() >= 8 && dataLength <= kMaxBlockData &&
                          U16(a_Request, 5) == m_Open.m_Received;
    if (!accepted) {
        m_Events.append(QStringLiteral("block refused"));
        // One refused block spoils the part: later blocks and the end fail until the next erase.
        m_Open.m_Active = false;
        return Status(0x11, StatusFailed);
    }
    m_Open.m_Part.m_Data.append(a_Request.mid(7, dataLength));
    ++m_Open.m_Received;
    return Status(0x11, StatusDone);
}

QByteArray CPanelEmulator::AnswerEnd(bool& a_Restart)
{
    StoredPart& part = m_Open.m_Part;
    quint32 sum = 0;
    for (char c : std::as_const(part.m_Data))
        sum += quint8(c);
    // A part of length 0 arrives as one block without data.
    const int blocksExpected = m_Open.m_Blocks ? m_Open.m_Blocks : 1;
    // 120 bytes announced as 3 blocks are complete after 56, 56 and 8. A checksum error therefore
    // means that the counts agree but the bytes do not add up.
    const bool complete = m_Open.m_Active && m_Open.m_Received == blocksExpected &&
                          quint32(part.m_Data.size()) == m_Open.m_Length;
    const bool sumOk = sum == part.m_ByteSum;
    const quint8 status = !complete ? StatusFailed : sumOk ? StatusDone : StatusChecksumError;
    m_Events.append(QStringLiteral("end %1 %2").arg(part.m_Type).arg(status == StatusDone ? "ok" : "failed"));
    if (status == StatusDone) {
        m_Parts.append(part);
        if (part.m_Type == 1) {
            m_ModeAfterRestart = m_ModeAfterFirmware;
            // The tag of a firmware part becomes the version reported after the restart.
            m_VersionAfterRestart = part.m_Tag;
            a_Restart = true;
        }
    }
    // Cleared after a failure too, so a repeated end fails and the part has to start again with an
    // erase.
    m_Open = OpenPart{};
    return Status(0x12, status);
}
