// KM510Loader and KM510Transfer run offscreen against the panel emulator
// program; a scripted press of the download button stands in for the user.
#include "EndToEndRun.h"
#include "PackageBuilder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The id that stands before the tab in the message for a completed download. The scenarios below
// with exit code 0 expect it as their one message.
constexpr int kSucceeded = 23;

// Image of 3000 bytes, both drivers, firmware 1 version 5, firmware 2 version 7.
FixtureSources Sources()
{
    // Each part gets its own length and its own second argument to Pattern, so a part that arrives
    // in another part's place fails the byte comparison.
    FixtureSources sources;
    sources.m_Image = Pattern(3000, 3);
    sources.m_Driver0 = DriverFile(Pattern(500, 0x30));
    sources.m_Driver1 = DriverFile(Pattern(77, 0x50));
    // Versions 5 and 7 are the values the scenarios' --version is measured against: 5 for the
    // default model and 7 for model 2.
    sources.m_Firmware1 = FirmwareFile(5, Pattern(900, 0x70));
    sources.m_Firmware2 = FirmwareFile(7, Pattern(400, 0x90));
    return sources;
}

// One row of the table: how the emulator is started and what is pressed, followed by what the
// loader and the panel must show for it.
struct Scenario {
    const char* name;
    QStringList emulator;
    const char* script;
    // Swaps the 3000-byte image for one of 106481 - 1024 = 105457 bytes before the package is
    // built.
    bool bigImage;
    int exitCode;
    QList<int> messages;
    // Part types in order of arrival: 1 is the firmware, 2 the image, 3 and 4 the two drivers. An
    // empty list means that nothing reached the panel.
    QList<int> types;
    // Whether the emulator logged a restart into its boot loader. This can be true with no parts
    // received, as in PanelAbsentTooLong.
    bool bootMode;
};

// Firmware is sent when the panel's version is lower than the package's, so 4 against 5 gives type
// 1 first while 5 and 6 do not. Force overrides an equal version, and mode 0 takes the firmware
// even at version 9, without the restart. CapacityExceeded expects no boot-mode event although an
// update is due: the size is refused before the panel is disturbed.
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

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Scenario's namespace.
// Without it a failure would print the raw bytes of the row.
void PrintTo(const Scenario& a_Scenario, std::ostream* a_Out)
{
    *a_Out << a_Scenario.name;
}

class LoaderEndToEnd : public ::testing::TestWithParam<Scenario> {};

} // namespace

TEST_P(LoaderEndToEnd, ThePanelHoldsExactlyThePackagesParts)
{
    // The order matters: the package is on disk and the emulator's socket exists before the loader
    // starts, and the emulator is stopped before its files are compared.
    const Scenario& s = GetParam();
    CEndToEnd run;
    FixtureSources sources = Sources();
    if (s.bigImage)
        sources.m_Image = Pattern(106481 - 1024);
    const QByteArray package = BuildPackage(sources);
    const QString path = run.Path(QStringLiteral("project.zk"));
    ASSERT_TRUE(WriteFile(path, package));
    ASSERT_TRUE(run.StartEmulator(s.emulator));

    EXPECT_EQ(run.Run("KM510Loader", {"-D", "-f", path}, QString::fromLatin1(s.script)), s.exitCode);
    EXPECT_EQ(run.MessageIds(), s.messages);
    const Received received = run.StopEmulator();
    EXPECT_EQ(received.types, s.types);
    EXPECT_EQ(received.events.contains(QStringLiteral("boot-mode")), s.bootMode);
    // Matches a list element that is exactly "2", which in this table occurs only as the model
    // number. A new row that passes 2 for another option would select the firmware field at 80 as
    // well.
    const bool model2 = s.emulator.contains(QStringLiteral("2"));
    const QList<QByteArray> expected = {PartOf(package, model2 ? 80 : 60), PartOf(package, 20),
                                        PartOf(package, 108), PartOf(package, 128)};
    // Parts are lined up from the end, because only the leading firmware may be left out. With
    // three parts received, i = 0 gives expected[4 - 3 + 0], the image; with four it gives
    // expected[0], the firmware.
    for (qsizetype i = 0; i < received.data.size(); ++i)
        EXPECT_EQ(received.data[i], expected[4 - received.data.size() + i]) << "part " << i;
}

// The row's name becomes part of the test name, so names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(LoaderScenarios, LoaderEndToEnd, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& a_Info) {
                             return std::string(a_Info.param.name);
                         });

TEST(LoaderTransferEndToEnd, TwoDownloadsInARowFromOneStart)
{
    CEndToEnd run;
    const QByteArray package = BuildPackage(Sources());
    const QString path = run.Path(QStringLiteral("project.zk"));
    ASSERT_TRUE(WriteFile(path, package));
    ASSERT_TRUE(run.StartEmulator({"--version", "5"}));
    // The transfer tool stays open after a download, so the script needs a final close for Run to
    // return before its timeout.
    EXPECT_EQ(run.Run("KM510Transfer", {"-D", "-f", path}, QStringLiteral("download,download,close")), 0);
    EXPECT_EQ(run.MessageIds(), (QList<int>{kSucceeded, kSucceeded}));
    const Received received = run.StopEmulator();
    EXPECT_EQ(received.types, (QList<int>{2, 3, 4, 2, 3, 4}));
    // Index 3 is the first part of the second download, so this shows that the image is sent again
    // from its start.
    EXPECT_EQ(received.data[3], PartOf(package, 20));
    // Counts the event lines equal to "finish": one for each download.
    EXPECT_EQ(received.events.count(QStringLiteral("finish")), 2);
}

TEST(LoaderTransferEndToEnd, WithoutAPathTheDownloadCannotOpenThePackage)
{
    CEndToEnd run;
    ASSERT_TRUE(run.StartEmulator({"--version", "5"}));
    EXPECT_EQ(run.Run("KM510Transfer", {}, QStringLiteral("download,close")), 1);
    EXPECT_EQ(run.MessageIds(), QList<int>{6});
}

// The first copy runs without a script and stays open. The second shares its folder, finds the
// socket there and ends with 0 after a single message. A fresh CEndToEnd for each program keeps
// the messages of the two rounds apart.
TEST(LoaderSingleInstanceEndToEnd, ASecondCopyOfAProgramGivesWay)
{
    for (const char* program : {"KM510Loader", "KM510Transfer"}) {
        CEndToEnd run;
        ASSERT_TRUE(run.StartOther(program));
        EXPECT_EQ(run.Run(program, {}, QStringLiteral("close")), 0) << program;
        EXPECT_EQ(run.Messages(), QStringList{QStringLiteral("16\t不能同时打开多个") + QLatin1String(program)})
            << program;
    }
}

// The single-instance socket is named after the program, so the two tools do not exclude each
// other even in the same folder.
TEST(LoaderSingleInstanceEndToEnd, ARunningTransferToolDoesNotStopTheLoader)
{
    CEndToEnd run;
    const QString path = run.Path(QStringLiteral("project.zk"));
    ASSERT_TRUE(WriteFile(path, BuildPackage(Sources())));
    ASSERT_TRUE(run.StartEmulator({"--version", "5"}));
    ASSERT_TRUE(run.StartOther("KM510Transfer"));
    EXPECT_EQ(run.Run("KM510Loader", {"-D", "-f", path}, QStringLiteral("download")), 0);
    EXPECT_EQ(run.MessageIds(), QList<int>{kSucceeded});
}

TEST(LoaderUsbEndToEnd, WithNoPanelAttachedTheLoaderReportsThatCommunicationFailed)
{
    // Ids no device has: nothing matches.
    CEndToEnd run;
    // Has to come before Run, which reads the socket path when it builds the program's
    // environment.
    run.UseUsb();
    ASSERT_TRUE(run.ConfigureUsbIds(QStringLiteral("ffff:fffe")));
    const QString path = run.Path(QStringLiteral("project.zk"));
    ASSERT_TRUE(WriteFile(path, BuildPackage(Sources())));
    EXPECT_EQ(run.Run("KM510Loader", {"-D", "-f", path}, QStringLiteral("download")), 1);
    EXPECT_EQ(run.MessageIds(), QList<int>{0});
}

// What is wrong with the package or the settings is said as such, before the
// panel is looked for: never the advice to power-cycle the panel.
TEST(LoaderUsbEndToEnd, APackageOrSettingProblemIsReportedAsItself)
{
    QByteArray damaged = BuildPackage(Sources());
    // Bytes 24 to 27 hold the length, lowest byte first, so setting byte 27 makes it at least
    // 0x7F000000, about 2.1 billion.
    damaged[27] = 0x7F; // image length far past the end
    const struct {
        const char* name;
        // No value means that the file is not written at all, while an empty array writes a file
        // of zero bytes. The two lead to different messages, 6 and 20.
        std::optional<QByteArray> package;
        bool ids;
        QString message;
    } cases[] = {
        {"missing package", std::nullopt, true, QStringLiteral("6\t打开文件失败！")},
        {"empty package", QByteArray(), true, QStringLiteral("20\t下载包文件已损坏！")},
        {"damaged package", damaged, true, QStringLiteral("20\t下载包文件已损坏！")},
        {"damaged package, no ids", damaged, false, QStringLiteral("20\t下载包文件已损坏！")},
        {"no ids", BuildPackage(Sources()), false, QStringLiteral("27\t未配置面板的USB标识！")},
    };
    for (const auto& c : cases) {
        CEndToEnd run;
        run.UseUsb();
        if (c.ids) {
            ASSERT_TRUE(run.ConfigureUsbIds(QStringLiteral("ffff:fffe")));
        }
        const QString path = run.Path(QStringLiteral("project.zk"));
        if (c.package) {
            ASSERT_TRUE(WriteFile(path, *c.package));
        }
        EXPECT_EQ(run.Run("KM510Loader", {"-D", "-f", path}, QStringLiteral("download")), 1) << c.name;
        const QStringList messages = run.Messages();
        // Stops here on a wrong count, since the next lines index messages[0].
        ASSERT_EQ(messages.size(), 1) << c.name;
        EXPECT_TRUE(messages[0].startsWith(c.message)) << c.name << ": " << qPrintable(messages[0]);
        // The settings file is named in message 27 and must not appear in the others.
        EXPECT_EQ(messages[0].contains(QStringLiteral("km510-usb.ini")), c.message.startsWith(u"27")) << c.name;
    }
}

// The user ends the loader while the panel restarts into its boot loader and
// does not come back: the download did not finish, so the program says so and
// ends with 1, whether by Esc or by the close button.
TEST(LoaderAbandonedEndToEnd, ADownloadStoppedBeforeItEndedIsAFailure)
{
    // The emulator gets the same arguments as in PanelAbsentTooLong, which ends with message 4. A
    // different id here separates the user giving up from the loader's own time limit.
    constexpr int kAbandoned = 26;
    for (const char* script : {"escape-while-connecting,download", "close-while-connecting,download"}) {
        SCOPED_TRACE(script);
        CEndToEnd run;
        const QString path = run.Path(QStringLiteral("project.zk"));
        ASSERT_TRUE(WriteFile(path, BuildPackage(Sources())));
        ASSERT_TRUE(run.StartEmulator({"--version", "1", "--restart-ms", "60000"}));
        // Run gives -1 for a program that hangs or crashes, so 1 also proves that the loader ended
        // by itself.
        EXPECT_EQ(run.Run("KM510Loader", {"-D", "-f", path}, QString::fromLatin1(script)), 1);
        EXPECT_EQ(run.MessageIds(), QList<int>{kAbandoned});
        const Received received = run.StopEmulator();
        EXPECT_TRUE(received.events.contains(QStringLiteral("boot-mode")));
        EXPECT_TRUE(received.types.isEmpty()) << "no part was sent";
    }
}
