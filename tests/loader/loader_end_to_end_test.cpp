// KM510Loader and KM510Transfer run offscreen against the panel emulator
// program; a scripted press of the download button stands in for the user.
#include "PackageBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Id of the message for a completed download, as it stands before the tab in messages.txt.
constexpr int kSucceeded = 23;

// Image of 3000 bytes, both drivers, firmware 1 version 5, firmware 2 version 7.
PackageSources Sources()
{
    // The parts differ in length and in Pattern's second argument, so two of them cannot be
    // swapped unnoticed.
    PackageSources sources;
    sources.m_Image = Pattern(3000, 3);
    sources.m_Driver0 = DriverFile(Pattern(500, 0x30));
    sources.m_Driver1 = DriverFile(Pattern(77, 0x50));
    // The scenarios' --version is compared with these: 5 for the default model, 7 for model 2.
    sources.m_Firmware1 = FirmwareFile(5, Pattern(900, 0x70));
    sources.m_Firmware2 = FirmwareFile(7, Pattern(400, 0x90));
    return sources;
}

// Reads four bytes, lowest first, by shifting them in from the highest: B8 0B 00 00 becomes
// 0x0BB8, which is 3000. The quint8 cast matters where char is signed, as 0xB8 would otherwise set
// all the higher bits. The caller must make sure that a_At + 3 lies inside the array.
quint32 U32(const QByteArray& a_Bytes, int a_At)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(a_Bytes[a_At + i]);
    return value;
}

// The bytes of the part whose offset and length fields are at a_At.
QByteArray PartOf(const QByteArray& a_Package, int a_At)
{
    // QByteArray::mid clips a length that runs past the end and gives an empty array for an offset
    // beyond it, so a bad field yields a short part.
    return a_Package.mid(U32(a_Package, a_At), U32(a_Package, a_At + 4));
}

// What the emulator wrote down during the test. types[i] and data[i] describe the same part, in
// order of arrival; events holds one log line per entry.
struct Received {
    QList<int> types;
    QList<QByteArray> data;
    QStringList events;
};

// Holds one test's folder, emulator and second program. The usual path is StartEmulator, then Run,
// then the messages, then StopEmulator for what arrived. The programs are joined only through the
// environment and the files in the folder.
class CEndToEnd {
public:
    CEndToEnd()
    {
        m_Socket = m_Dir.filePath(QStringLiteral("panel.sock"));
        m_Out = m_Dir.filePath(QStringLiteral("out"));
        // The folder is there before the emulator is started with it as its --out.
        QDir().mkpath(m_Out);
    }
    // Ends whatever a failed or early-returning test left running. The processes are gone before
    // the members are destroyed, and m_Dir, declared first, is removed last. An emulator already
    // stopped by StopEmulator is skipped.
    ~CEndToEnd()
    {
        for (QProcess* process : {&m_Emulator, &m_Other}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    QString Path(const QString& a_Name) const { return m_Dir.filePath(a_Name); }

    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves this helper only, and
    // the calling test runs on.
    void StartEmulator(const QStringList& a_Arguments)
    {
        m_Emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_Emulator.start(QStringLiteral(KM_PANEL_EMULATOR),
                         QStringList{"--socket", m_Socket, "--out", m_Out} + a_Arguments);
        ASSERT_TRUE(m_Emulator.waitForStarted(5000));
        // Being started is not yet being ready: the socket file shows that the emulator can be
        // reached. 500 rounds of 10 ms wait for about five seconds.
        for (int i = 0; i < 500 && !QFileInfo::exists(m_Socket); ++i)
            QThread::msleep(10);
        ASSERT_TRUE(QFileInfo::exists(m_Socket));
    }

    QProcessEnvironment Environment(const QString& a_Script) const
    {
        // Starts from the system's environment, so that library and search paths keep working, and
        // then overrides what the test must control.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("KM510_PANEL_SOCKET"), m_Socket);
        environment.insert(QStringLiteral("KM510_TEST_MESSAGES"), Path(QStringLiteral("messages.txt")));
        // The single-instance socket lives in the temporary folder: one per test.
        environment.insert(QStringLiteral("TMPDIR"), m_Dir.path());
        // The script variable is added only when there is a script. StartOther passes none, so
        // that its program stays open.
        if (!a_Script.isEmpty())
            environment.insert(QStringLiteral("KM510_TEST_SCRIPT"), a_Script);
        return environment;
    }

    // The programs' folder: KM510_APP_DIR, or the build's folder of programs.
    static QString Program(const char* a_Name)
    {
        const QString dir = qEnvironmentVariable("KM510_APP_DIR", QStringLiteral(KM_PROGRAM_DIR));
        return QDir(dir).filePath(QString::fromLatin1(a_Name));
    }

    // Runs a program to its end; its exit code, or -1 when it did not end.
    int Run(const char* a_Program, const QStringList& a_Arguments, const QString& a_Script, int a_TimeoutMs = 60000)
    {
        QProcess process;
        process.setProcessEnvironment(Environment(a_Script));
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(Program(a_Program), a_Arguments);
        // Covers both a program that could not be started and one still running after a_TimeoutMs.
        // The second wait collects the killed process.
        if (!process.waitForStarted(5000) || !process.waitForFinished(a_TimeoutMs)) {
            process.kill();
            process.waitForFinished(5000);
            return -1;
        }
        // After a crash exitCode is not meaningful, so -1 is returned, a value no test expects.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Starts a program that stays open, and waits until its single-instance
    // socket is there.
    void StartOther(const char* a_Program)
    {
        m_Other.setProcessEnvironment(Environment({}));
        m_Other.start(Program(a_Program), {});
        ASSERT_TRUE(m_Other.waitForStarted(5000));
        // The socket's name is the program and the user's id, such as KM510Loader-1000, in the
        // folder passed as TMPDIR.
        const QString socket = m_Dir.filePath(QStringLiteral("%1-%2").arg(a_Program).arg(::getuid()));
        for (int i = 0; i < 1000 && !QFileInfo::exists(socket); ++i)
            QThread::msleep(10);
        ASSERT_TRUE(QFileInfo::exists(socket));
    }

    QStringList Messages() const
    {
        QFile file(Path(QStringLiteral("messages.txt")));
        // No file means that no message was shown, so the result is an empty list and not a
        // failure.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Takes the text before the first tab of each line, so a line starting with "16" and a tab
    // gives 16. Text that is not a number gives 0.
    QList<int> MessageIds() const
    {
        QList<int> ids;
        for (const QString& line : Messages())
            ids.append(line.section(QLatin1Char('\t'), 0, 0).toInt());
        return ids;
    }

    // Waits for the emulator to end before reading, so its files are complete. Both lists must
    // open even if nothing was sent, which keeps an empty result apart from a missing one.
    Received StopEmulator()
    {
        m_Emulator.terminate();
        EXPECT_TRUE(m_Emulator.waitForFinished(10000));
        Received received;
        QFile list(QDir(m_Out).filePath(QStringLiteral("parts.txt")));
        EXPECT_TRUE(list.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // A line holds the name of the part's file, a space and the part's type.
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

private:
    // Declared first and so destroyed last, after the QProcess members that use the folder.
    QTemporaryDir m_Dir;
    QString m_Socket;
    QString m_Out;
    QProcess m_Emulator;
    QProcess m_Other;
};

// One table row: the emulator's arguments and the scripted presses, then the expected exit code,
// message ids, part types and boot loader restart.
struct Scenario {
    const char* name;
    QStringList emulator;
    const char* script;
    bool bigImage;
    int exitCode;
    QList<int> messages;
    QList<int> types;
    bool bootMode;
};

// Version 4 against the package's 5 brings the firmware, type 1, through the boot loader; 5 and 6
// skip it unless forced. For model 2 the limit is 7, so 6 counts as older. In PanelAbsentTooLong
// the restart is logged but no part follows.
const Scenario kScenarios[] = {
    {"PlainDownloadEqualFirmware", {"--version", "5"}, "download", false, 0, {kSucceeded}, {2, 3, 4}, false},
    {"ForcedUpdate", {"--version", "5"}, "force,download", false, 0, {kSucceeded}, {1, 2, 3, 4}, true},
    {"Mode0", {"--mode", "0", "--version", "9"}, "download", false, 0, {kSucceeded}, {1, 2, 3, 4}, false},
    {"OlderFirmware", {"--version", "4"}, "download", false, 0, {kSucceeded}, {1, 2, 3, 4}, true},
    {"NewerFirmware", {"--version", "6"}, "download", false, 0, {kSucceeded}, {2, 3, 4}, false},
    {"Model2OlderFirmware", {"--model", "2", "--version", "6"}, "download", false, 0, {kSucceeded}, {1, 2, 3, 4},
     true},
    {"UnknownModel", {"--model", "3"}, "download", false, 1, {18}, {}, false},
    {"PanelAbsentTooLong", {"--version", "1", "--restart-ms", "60000"}, "download", false, 1, {4}, {}, true},
    {"CapacityExceeded", {"--version", "1"}, "force,download", true, 1, {19}, {}, false},
    {"ReplyDropped", {"--version", "5", "--fault", "6:drop"}, "download", false, 1, {11}, {}, false},
};

// Lets GoogleTest name the row in a failure. It is found through Scenario's namespace and must
// stay there.
void PrintTo(const Scenario& a_Scenario, std::ostream* a_Out)
{
    *a_Out << a_Scenario.name;
}

class LoaderEndToEnd : public ::testing::TestWithParam<Scenario> {};

} // namespace

TEST_P(LoaderEndToEnd, ThePanelHoldsExactlyThePackagesParts)
{
    const Scenario& s = GetParam();
    CEndToEnd run;
    PackageSources sources = Sources();
    // 106481 - 1024 = 105457 bytes, used by the one row that expects the package to be refused for
    // its size.
    if (s.bigImage)
        sources.m_Image = Pattern(106481 - 1024);
    const QByteArray package = BuildPackage(sources);
    const QString path = run.Path(QStringLiteral("project.zk"));
    ASSERT_TRUE(WriteFile(path, package));
    run.StartEmulator(s.emulator);

    EXPECT_EQ(run.Run("KM510Loader", {"-D", "-f", path}, QString::fromLatin1(s.script)), s.exitCode);
    EXPECT_EQ(run.MessageIds(), s.messages);
    // Stops the emulator first, since its records are read only after it has ended.
    const Received received = run.StopEmulator();
    EXPECT_EQ(received.types, s.types);
    EXPECT_EQ(received.events.contains(QStringLiteral("boot-mode")), s.bootMode);
    // True only for an argument that is exactly "2", which in this table is the model number.
    const bool model2 = s.emulator.contains(QStringLiteral("2"));
    const QList<QByteArray> expected = {PartOf(package, model2 ? 80 : 60), PartOf(package, 20),
                                        PartOf(package, 108), PartOf(package, 128)};
    // The firmware is the only part that may be missing in front, so the index counts from the
    // end: with three parts, i = 0 compares with expected[1], the image.
    for (qsizetype i = 0; i < received.data.size(); ++i)
        EXPECT_EQ(received.data[i], expected[4 - received.data.size() + i]) << "part " << i;
}

// Test names are built from the row names, which therefore have to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Scenarios, LoaderEndToEnd, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& a_Info) {
                             return std::string(a_Info.param.name);
                         });

TEST(TransferEndToEnd, TwoDownloadsInARowFromOneStart)
{
    CEndToEnd run;
    const QByteArray package = BuildPackage(Sources());
    const QString path = run.Path(QStringLiteral("project.zk"));
    ASSERT_TRUE(WriteFile(path, package));
    run.StartEmulator({"--version", "5"});
    // One process handles both downloads. The last script step closes it, as it does not end after
    // a download.
    EXPECT_EQ(run.Run("KM510Transfer", {"-D", "-f", path}, QStringLiteral("download,download,close")), 0);
    EXPECT_EQ(run.MessageIds(), (QList<int>{kSucceeded, kSucceeded}));
    const Received received = run.StopEmulator();
    EXPECT_EQ(received.types, (QList<int>{2, 3, 4, 2, 3, 4}));
    // Three parts belong to the first download, so index 3 is the image of the second.
    EXPECT_EQ(received.data[3], PartOf(package, 20));
    EXPECT_EQ(received.events.count(QStringLiteral("finish")), 2);
}

TEST(TransferEndToEnd, WithoutAPathTheDownloadCannotOpenThePackage)
{
    CEndToEnd run;
    run.StartEmulator({"--version", "5"});
    // No -f argument is given, so the download fails at opening the file, and the failure is still
    // in the exit code after close.
    EXPECT_EQ(run.Run("KM510Transfer", {}, QStringLiteral("download,close")), 1);
    EXPECT_EQ(run.MessageIds(), QList<int>{6});
}

TEST(SingleInstanceEndToEnd, ASecondCopyOfAProgramGivesWay)
{
    for (const char* program : {"KM510Loader", "KM510Transfer"}) {
        // A new folder for each program, so the socket and messages of one round cannot reach the
        // next.
        CEndToEnd run;
        run.StartOther(program);
        EXPECT_EQ(run.Run(program, {}, QStringLiteral("close")), 0) << program;
        EXPECT_EQ(run.Messages(), QStringList{QStringLiteral("16\t不能同时打开多个") + QLatin1String(program)})
            << program;
    }
}

TEST(SingleInstanceEndToEnd, ARunningTransferToolDoesNotStopTheLoader)
{
    CEndToEnd run;
    const QString path = run.Path(QStringLiteral("project.zk"));
    ASSERT_TRUE(WriteFile(path, BuildPackage(Sources())));
    run.StartEmulator({"--version", "5"});
    // The transfer tool's socket lies in the same folder but carries its own name, so the loader
    // starts normally.
    run.StartOther("KM510Transfer");
    EXPECT_EQ(run.Run("KM510Loader", {"-D", "-f", path}, QStringLiteral("download")), 0);
    EXPECT_EQ(run.MessageIds(), QList<int>{kSucceeded});
}
