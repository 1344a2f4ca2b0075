#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

#include <mutex>

// A fault the emulator applies to the reply to its N-th request (counted from
// 1 over its whole life, across restarts).
struct EmulatorFault {
    enum class Kind { Drop, Delay, Corrupt, Misaddress, Status, Short };
    Kind m_Kind = Kind::Drop;
    int m_Value = 0; // the delay in ms, or the status byte

    // "drop", "delay:<ms>", "corrupt", "misaddress", "status:<s>", "short".
    static bool Parse(const QString& a_Text, EmulatorFault& a_Fault);
};

// One part the panel received and accepted (its end command checked out).
struct StoredPart {
    quint8 m_Type = 0;
    quint16 m_Tag = 0;
    quint32 m_ByteSum = 0;
    QByteArray m_Data;
};

// What the panel does with one request.
struct PanelReply {
    QByteArray m_Frame;
    bool m_Send = true;
    int m_DelayMs = 0;
    // The panel restarts after this reply: its USB device goes away.
    bool m_RestartAfter = false;
};

// The panel side of the download protocol, as a panel's firmware answers it:
// device information, download and boot modes, erase / numbered blocks / end
// with the length and sum checked, finish; a restart into the boot loader
// after the boot-mode command and into the new firmware after a firmware part.
// Thread-safe: a server thread feeds it while a test reads what it holds.
class CPanelEmulator {
public:
    enum : quint8 { StatusFailed = 0, StatusDone = 1, StatusChecksumError = 3 };

    void SetMode(quint8 a_Mode);
    void SetModel(quint16 a_Model);
    void SetVersion(quint16 a_Version);
    void AddFault(int a_ReplyNumber, EmulatorFault a_Fault);
    // The mode the panel comes back in after a firmware part (1 unless the
    // new firmware does not start).
    void SetModeAfterFirmware(quint8 a_Mode);

    PanelReply Handle(const QByteArray& a_Request);
    // The restart is over: the panel runs in its new mode.
    void Restart();

    quint8 Mode() const;
    quint16 Version() const;
    QList<StoredPart> Parts() const;
    // One line per request and restart: "info", "download-mode", "boot-mode",
    // "erase <type> blocks=<n> length=<n>", "end <type> ok|failed", "finish",
    // "restart mode=<m>", "bad-frame".
    QStringList Events() const;

    static QByteArray Frame(quint8 a_Command, const QByteArray& a_Payload);

private:
    struct OpenPart {
        StoredPart m_Part;
        quint32 m_Length = 0;
        quint16 m_Blocks = 0;
        int m_Received = 0;
        bool m_Active = false;
    };

    QByteArray Answer(const QByteArray& a_Request, bool& a_Restart);
    QByteArray AnswerErase(const QByteArray& a_Request);
    QByteArray AnswerBlock(const QByteArray& a_Request);
    QByteArray AnswerEnd(bool& a_Restart);
    QByteArray AnswerMode(quint8 a_Command, const QByteArray& a_Request, bool& a_Restart);
    QByteArray DeviceInfoReply() const;
    static void ApplyFault(const EmulatorFault& a_Fault, PanelReply& a_Reply);

    mutable std::mutex m_Mutex;
    quint8 m_Mode = 1;
    quint16 m_Model = 1;
    quint16 m_Version = 1;
    bool m_DownloadMode = false;
    quint8 m_ModeAfterFirmware = 1;
    quint8 m_ModeAfterRestart = 1;
    quint16 m_VersionAfterRestart = 1;
    OpenPart m_Open;
    QList<StoredPart> m_Parts;
    QStringList m_Events;
    QMap<int, EmulatorFault> m_Faults;
    int m_Requests = 0;
};
