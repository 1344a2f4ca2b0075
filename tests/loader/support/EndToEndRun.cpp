/*
 * Starts the emulator and the loader's programs as separate processes and collects what they leave
 * behind. They meet only in the test's temporary folder: the environment tells each program where
 * the panel socket, the message file and the configuration are, and the emulator writes the parts
 * and events it received to the out folder. Settings and the choice of transport must be made
 * before a program is run, because the environment is built at that moment. The emulator's records
 * are read only after it has ended.
 */
#include "EndToEndRun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Lowest byte first: B8 0B 00 00 gives 0x0BB8 = 3000. The cast to quint8 stops a negative char
// from filling the upper bits.
quint32 U32(const QByteArray& a_Bytes, int a_At)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(a_Bytes[a_At + i]);
    return value;
}

// Process starts and ends, and files the programs make, are waited for as
// conditions; the deadline only catches a hang, however busy the machine.
constexpr int kHangMs = 60000;

// Polls every 10 ms. The last check is made after the loop, so a file that appears just as the
// deadline passes still counts.
bool WaitForFile(const QString& a_Path)
{
    for (QDeadlineTimer deadline(kHangMs); !QFileInfo::exists(a_Path) && !deadline.hasExpired();)
        QThread::msleep(10);
    return QFileInfo::exists(a_Path);
}

} // namespace

QByteArray PartOf(const QByteArray& a_Package, int a_At)
{
    // A length past the end is clipped and an offset past the end gives an empty array, so nothing
    // outside the package is read for the part itself.
    return a_Package.mid(U32(a_Package, a_At), U32(a_Package, a_At + 4));
}

CEndToEnd::CEndToEnd()
{
    m_Socket = m_Dir.filePath(QStringLiteral("panel.sock"));
    m_Out = m_Dir.filePath(QStringLiteral("out"));
    QDir().mkpath(m_Out);
}

// Kills and collects processes that are still running before the folder goes: members are
// destroyed in reverse order, so m_Dir is removed last.
CEndToEnd::~CEndToEnd()
{
    for (QProcess* process : {&m_Emulator, &m_Other}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(kHangMs);
        }
    }
}

bool CEndToEnd::StartEmulator(const QStringList& a_Arguments)
{
    m_Emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_Emulator.start(QStringLiteral(KM_PANEL_EMULATOR), QStringList{"--socket", m_Socket, "--out", m_Out} + a_Arguments);
    // The socket is waited for only if the process started, so a missing emulator does not cost
    // another full minute.
    return m_Emulator.waitForStarted(kHangMs) && WaitForFile(m_Socket);
}

QProcessEnvironment CEndToEnd::Environment(const QString& a_Script) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Removed and not merely left out, because the copied system environment may contain the
    // variable, which would turn a USB test back to a socket.
    if (m_Socket.isEmpty())
        environment.remove(QStringLiteral("KM510_PANEL_SOCKET"));
    else
        environment.insert(QStringLiteral("KM510_PANEL_SOCKET"), m_Socket);
    environment.insert(QStringLiteral("KM510_TEST_MESSAGES"), Path(QStringLiteral("messages.txt")));
    // The user's configuration (km510-usb.ini) is the test's own.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("config")));
    // The single-instance socket lives in the user's runtime folder: the
    // test's own (a temporary folder is made 0700), so tests never meet.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_Dir.path());
    environment.insert(QStringLiteral("TMPDIR"), m_Dir.path());
    if (!a_Script.isEmpty())
        environment.insert(QStringLiteral("KM510_TEST_SCRIPT"), a_Script);
    return environment;
}

bool CEndToEnd::ConfigureUsbIds(const QString& a_Devices)
{
    // Must be the KM510 folder under the path given as XDG_CONFIG_HOME, or the programs would not
    // find the file.
    const QString folder = Path(QStringLiteral("config/KM510"));
    QFile file(folder + QStringLiteral("/km510-usb.ini"));
    const QByteArray text = "[usb]\ndevices=" + a_Devices.toLatin1() + "\n";
    // The steps run in order and stop at the first failure; a short write counts as one. The file
    // is closed on return, before a program is run.
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QString CEndToEnd::Program(const char* a_Name)
{
    // The programs' folder: KM510_APP_DIR, or the build's folder of programs.
    const QString dir = qEnvironmentVariable("KM510_APP_DIR", QStringLiteral(KM_PROGRAM_DIR));
    return QDir(dir).filePath(QString::fromLatin1(a_Name));
}

int CEndToEnd::Run(const char* a_Program, const QStringList& a_Arguments, const QString& a_Script, int a_TimeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(Environment(a_Script));
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(Program(a_Program), a_Arguments);
    if (!process.waitForStarted(kHangMs) || !process.waitForFinished(a_TimeoutMs)) {
        process.kill();
        process.waitForFinished(kHangMs);
        return -1;
    }
    // A crash gives -1 like a timeout, so neither can pass for the exit codes 0 and 1 the tests
    // expect.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// An empty script keeps the program open. Its socket appears in m_Dir under the plain program
// name, because m_Dir is also its runtime folder.
bool CEndToEnd::StartOther(const char* a_Program)
{
    m_Other.setProcessEnvironment(Environment({}));
    m_Other.start(Program(a_Program), {});
    return m_Other.waitForStarted(kHangMs) &&
           WaitForFile(m_Dir.filePath(QString::fromLatin1(a_Program)));
}

// The file is never cleared here, so the list covers all programs run through this object. A
// missing file means no messages.
QStringList CEndToEnd::Messages() const
{
    QFile file(Path(QStringLiteral("messages.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QList<int> CEndToEnd::MessageIds() const
{
    QList<int> ids;
    // The id is the text before the first tab; text that is not a number becomes 0.
    for (const QString& line : Messages())
        ids.append(line.section(QLatin1Char('\t'), 0, 0).toInt());
    return ids;
}

// Waits for the process to end, so that the files are complete. A file that cannot be opened is
// reported as a test failure and leaves its part of the result empty.
Received CEndToEnd::StopEmulator()
{
    m_Emulator.terminate();
    EXPECT_TRUE(m_Emulator.waitForFinished(kHangMs));
    Received received;
    QFile list(QDir(m_Out).filePath(QStringLiteral("parts.txt")));
    EXPECT_TRUE(list.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Each line names the part's file and then its type, and both lists are extended together
        // so that their indexes agree.
        const QStringList fields = line.split(QLatin1Char(' '));
        received.types.append(fields[1].toInt());
        QFile data(QDir(m_Out).filePath(fields[0]));
        EXPECT_TRUE(data.open(QIODevice::ReadOnly));
        received.data.append(data.readAll());
    }
    QFile events(QDir(m_Out).filePath(QStringLiteral("events.txt")));
    EXPECT_TRUE(events.open(QIODevice::ReadOnly));
    received.events = QString::fromUtf8(events.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return received;
}
