// The download sequence against the panel emulator: which parts reach the
// panel, what the user is told, and that nothing changes the panel's mode
// before the package has been checked.
#include "CDownloadSequence.h"
#include "CEmulatorHarness.h"
#include "CRecordingView.h"
#include "CSocketPort.h"
#include "CUsbPort.h"
#include "LoaderTexts.h"
#include "PackageBuilder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

namespace {

using Result = CDownloadSequence::Result;

// Image of 200 bytes (4 blocks), firmware 1 version 5, firmware 2 version 7,
// both drivers.
FixtureSources FullSources()
{
    // In the built package the image lies at 148, the drivers at 348 and 408, and the firmwares at
    // 420 and 540; driver 1 is stored as 12 bytes.
    FixtureSources sources;
    sources.m_Image = Pattern(200, 1);
    sources.m_Driver0 = DriverFile(Pattern(60, 0x30));
    sources.m_Driver1 = DriverFile(Pattern(10, 0x50));
    sources.m_Firmware1 = FirmwareFile(5, Pattern(120, 0x70));
    sources.m_Firmware2 = FirmwareFile(7, Pattern(64, 0x90));
    return sources;
}

// The panel a run starts from. Mode 1 is a running panel and 0 one in its boot loader. The default
// version equals firmware 1 of FullSources, so a default panel gets no firmware unless forced. The
// tests fill it by position, so the order of the fields counts.
struct PanelSetup {
    quint8 mode = 1;
    quint16 model = 1;
    quint16 version = 5;
    // Does nothing by default because Run calls it unchecked, and calling an empty std::function
    // throws.
    std::function<void(CPanelEmulator&)> more = [](CPanelEmulator&) {};
};

// What reached the panel, as a list of part types, and the package's parts
// that should have.
QList<int> Types(const QList<StoredPart>& a_Parts)
{
    QList<int> types;
    for (const StoredPart& part : a_Parts)
        types.append(part.m_Type);
    return types;
}

// Runs a whole download against a fresh emulator and keeps the harness afterwards, so the panel's
// events and parts can be read. Run does not renew the view or the sleeper: a test that runs twice
// clears m_View itself, and the recorded waits add up.
class LoaderSequence : public ::testing::Test {
protected:
    Result Run(const PanelSetup& a_Panel, const QByteArray& a_Package, bool a_Force = false,
               int a_RestartMs = 5, bool a_WritePackage = true)
    {
        m_Harness = std::make_unique<CEmulatorHarness>(a_RestartMs);
        CPanelEmulator& panel = m_Harness->Panel();
        panel.SetMode(a_Panel.mode);
        panel.SetModel(a_Panel.model);
        panel.SetVersion(a_Panel.version);
        a_Panel.more(panel);
        EXPECT_TRUE(m_Harness->Start());
        // Looks up m_Harness at the time of the wait, so the one sleeper serves whichever harness
        // the current run has made.
        m_Sleeper.m_BeforeEachWait = [this] { m_Harness->WaitWhileRestarting(); };
        m_Package = a_Package;
        const QString path = m_Harness->FilePath(QStringLiteral("project.zk"));
        if (a_WritePackage) {
            EXPECT_TRUE(WriteFile(path, a_Package));
        }
        CDownloadSequence sequence(m_View, m_Sleeper, m_Harness->Factory());
        sequence.SetPackagePath(path);
        sequence.SetForceUpdate(a_Force);
        return sequence.DownloadProject();
    }

    // The bytes of the package part whose offset and length fields are at a_At.
    QByteArray PackagePart(int a_At) const
    {
        // Reads four bytes from the highest down. The cast matters: char may be signed, and 0x94,
        // the low byte of offset 148, would then fill the upper bits with ones.
        const auto u32 = [this](int a_Offset) {
            quint32 v = 0;
            for (int i = 3; i >= 0; --i)
                v = (v << 8) | quint8(m_Package[a_Offset + i]);
            return v;
        };
        return m_Package.mid(u32(a_At), u32(a_At + 4));
    }

    QStringList Events() const { return m_Harness->Panel().Events(); }
    QList<StoredPart> Parts() const { return m_Harness->Panel().Parts(); }

    std::unique_ptr<CEmulatorHarness> m_Harness;
    CRecordingView m_View;
    CScaledSleeper m_Sleeper;
    QByteArray m_Package;
};

} // namespace

// Panel and package both have version 5, so no firmware goes in and the panel gets no boot
// command. The parts are compared with the stored bytes found through the header: the image's
// fields are at 20, the table entries at 108 and 128.
TEST_F(LoaderSequence, APlainDownloadDeliversEveryPartByteForByte)
{
    EXPECT_EQ(Run({}, BuildPackage(FullSources())), Result::Succeeded);
    EXPECT_EQ(m_View.m_Boxes, QList<int>{LoaderMsg::DownloadSucceeded});
    const QList<StoredPart> parts = Parts();
    ASSERT_EQ(Types(parts), (QList<int>{2, 3, 4}));
    EXPECT_EQ(parts[0].m_Data, PackagePart(20));
    EXPECT_EQ(parts[1].m_Data, PackagePart(108));
    EXPECT_EQ(parts[2].m_Data, PackagePart(128));
    EXPECT_EQ(parts[0].m_Data.left(200), Pattern(200, 1));
    EXPECT_FALSE(Events().contains(QStringLiteral("boot-mode")));
    EXPECT_EQ(Events().last(), QStringLiteral("finish"));
    EXPECT_TRUE(m_View.m_Texts.contains(QStringLiteral("下载用户数据:")));
    EXPECT_EQ(m_View.m_Texts.last(), QStringLiteral("烧写驱动(1)成功！"));
}

// Three things bring the firmware in: force, a panel version below the package's, or a panel in
// its boot loader, which needs no boot command and goes back from 9 to 5. The package's version is
// 5 for models 1 and 0xFFFF and 7 for model 2, so version 6 is newer for one and older for the
// other.
TEST_F(LoaderSequence, FirmwareGoesInWhenForcedOrNeededAndOnlyThen)
{
    const struct {
        const char* name;
        PanelSetup panel;
        bool force;
        bool firmwareSent;
        bool bootCommand;
        QByteArray firmware; // the firmware body expected at the panel
    } cases[] = {
        {"equal version", {1, 1, 5}, false, false, false, {}},
        {"newer panel", {1, 1, 6}, false, false, false, {}},
        {"older panel", {1, 1, 4}, false, true, true, Pattern(120, 0x70)},
        {"forced with equal version", {1, 1, 5}, true, true, true, Pattern(120, 0x70)},
        {"boot loader only, newer panel", {0, 1, 9}, false, true, false, Pattern(120, 0x70)},
        {"model 0xFFFF is model 1", {1, 0xFFFF, 4}, false, true, true, Pattern(120, 0x70)},
        {"model 2 older panel", {1, 2, 6}, false, true, true, Pattern(64, 0x90)},
        {"model 2 equal version", {1, 2, 7}, false, false, false, {}},
    };
    for (const auto& c : cases) {
        m_View = {};
        EXPECT_EQ(Run(c.panel, BuildPackage(FullSources()), c.force), Result::Succeeded) << c.name;
        const QList<StoredPart> parts = Parts();
        const QList<int> expected = c.firmwareSent ? QList<int>{1, 2, 3, 4} : QList<int>{2, 3, 4};
        EXPECT_EQ(Types(parts), expected) << c.name;
        EXPECT_EQ(Events().contains(QStringLiteral("boot-mode")), c.bootCommand) << c.name;
        if (c.firmwareSent && !parts.isEmpty()) {
            EXPECT_EQ(parts[0].m_Data.left(c.firmware.size()), c.firmware) << c.name;
            EXPECT_EQ(m_Harness->Panel().Version(), c.panel.model == 2 ? 7 : 5) << c.name;
        }
        EXPECT_EQ(m_View.m_Boxes, QList<int>{LoaderMsg::DownloadSucceeded}) << c.name;
    }
}

// The first info belongs to the sequence, the second to the update. Each restart is followed by a
// new info and download mode, because the panel comes back in another mode: 0 after the boot
// command, 1 after the firmware's end. Blocks hold 56 bytes, so 120 bytes make 3 and 200 make 4.
TEST_F(LoaderSequence, AForcedUpdateTalksToThePanelInTheSequencesOrder)
{
    EXPECT_EQ(Run({1, 1, 5}, BuildPackage(FullSources()), true), Result::Succeeded);
    EXPECT_EQ(Events(), (QStringList{
                            "info", "info", "boot-mode", "restart mode=0",
                            "info", "download-mode", "erase 1 blocks=3 length=120", "end 1 ok", "restart mode=1",
                            "info", "download-mode",
                            "erase 2 blocks=4 length=200", "end 2 ok",
                            "erase 3 blocks=2 length=60", "end 3 ok",
                            "erase 4 blocks=1 length=12", "end 4 ok",
                            "finish",
                        }));
}

// Covers packages refused before anything is erased. The events are the proof: at most the first
// info has been asked, so the panel has changed neither its mode nor its contents.
TEST_F(LoaderSequence, APackageThatCannotBeSentLeavesThePanelAlone)
{
    QByteArray badVersion = BuildPackage(FullSources());
    badVersion[16] = 3;
    QByteArray damaged = BuildPackage(FullSources());
    // The highest byte of the length field at 24, which becomes 0x7F0000C8.
    damaged[27] = 0x7F; // image length far past the end
    FixtureSources tooLarge = FullSources();
    // Both drivers are present, so the limit is 100352 - 1024 - 16 = 99312 bytes; these 105457 are
    // over it.
    tooLarge.m_Image = Pattern(106481 - 1024);
    FixtureSources noModel2Firmware = FullSources();
    noModel2Firmware.m_Firmware2.reset();
    FixtureSources emptyFirmware = FullSources();
    emptyFirmware.m_Firmware1 = FirmwareFile(9, {});
    FixtureSources hugeDriver = FullSources();
    // 65535 full blocks and one byte more need 65536 blocks, one above what a 16-bit count holds.
    hugeDriver.m_Driver0 = DriverFile(Pattern(56 * 65535 + 1));

    const struct {
        const char* name;
        PanelSetup panel;
        QByteArray package;
        bool force;
        int box;
        QStringList events = {QStringLiteral("info")};
    } cases[] = {
        // a package that does not read is refused before the panel is asked
        {"version 3", {}, badVersion, true, LoaderMsg::PackageVersionMismatch, {}},
        {"damaged", {}, damaged, true, LoaderMsg::PackageDamaged, {}},
        {"empty", {}, QByteArray(), true, LoaderMsg::PackageDamaged, {}},
        {"too large for model 1", {1, 1, 4}, BuildPackage(tooLarge), true, LoaderMsg::ProjectTooLarge},
        {"model 2 forced, no model-2 firmware", {1, 2, 1}, BuildPackage(noModel2Firmware), true,
         LoaderMsg::NoFirmwareForModel},
        {"boot loader, empty firmware", {0, 1, 1}, BuildPackage(emptyFirmware), false,
         LoaderMsg::NoFirmwareForModel},
        {"driver of more than 65535 blocks", {}, BuildPackage(hugeDriver), false, LoaderMsg::PackageDamaged},
        {"unknown model", {1, 3, 1}, BuildPackage(FullSources()), true, LoaderMsg::UnknownModel},
        {"model 2 forced from a version-1 package", {1, 2, 1},
         BuildVersion1Package(Pattern(100), {}, 9, Pattern(40)), true, LoaderMsg::PackageVersionMismatch},
    };
    for (const auto& c : cases) {
        m_View = {};
        EXPECT_EQ(Run(c.panel, c.package, c.force), Result::Failed) << c.name;
        EXPECT_EQ(m_View.m_Boxes, QList<int>{c.box}) << c.name;
        EXPECT_EQ(Events(), c.events) << c.name;
        EXPECT_TRUE(Parts().isEmpty()) << c.name;
    }
}

TEST_F(LoaderSequence, WithoutAPackageTheDownloadStopsBeforeAskingThePanel)
{
    EXPECT_EQ(Run({}, {}, false, 5, false), Result::Failed);
    EXPECT_EQ(m_View.m_Boxes, QList<int>{LoaderMsg::OpenFileFailed});
    EXPECT_TRUE(Events().isEmpty());
}

// A USB transport that knows no panel ids is never opened: the user is told
// where the ids go, not to power-cycle the panel.
TEST(LoaderSequenceUsb, WithoutPanelIdsTheMessageNamesTheIdsFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.zk"));
    ASSERT_TRUE(WriteFile(path, BuildPackage(FullSources())));
    for (const bool withIds : {false, true}) {
        // Relies on no attached device having the pair 0xFFFF, 0xFFFE: with ids known, opening is
        // tried and fails with the usual message.
        const QList<CUsbDeviceId> ids = withIds ? QList<CUsbDeviceId>{{0xFFFF, 0xFFFE}} : QList<CUsbDeviceId>{};
        CRecordingView view;
        CScaledSleeper sleeper(0);
        CDownloadSequence sequence(view, sleeper, [ids](const CPortSettings&) -> std::unique_ptr<CDownloadPort> {
            return std::make_unique<CUsbPort>(ids, 10);
        });
        sequence.SetPackagePath(path);
        EXPECT_EQ(sequence.DownloadProject(), Result::Failed);
        EXPECT_EQ(view.m_Boxes, QList<int>{withIds ? LoaderMsg::CommStartFailed : LoaderMsg::UsbIdsMissing});
    }
    EXPECT_TRUE(LoaderText(LoaderMsg::UsbIdsMissing).contains(QStringLiteral("km510-usb.ini")));
    EXPECT_TRUE(LoaderText(LoaderMsg::UsbIdsMissing).contains(QStringLiteral("~/.config/KM510/")));
}

TEST_F(LoaderSequence, AVersion1PackageUpdatesModel1AndSendsItsOneDriver)
{
    // Firmware version 9 is above the panel's 8, so it goes in first, and the version travels as
    // the tag of the erase command. Version 1 has its firmware fields at 60 like version 2, but
    // its first table entry at 88.
    const QByteArray package = BuildVersion1Package(Pattern(100, 1), Pattern(30, 2), 9, Pattern(40, 3));
    EXPECT_EQ(Run({1, 1, 8}, package), Result::Succeeded);
    const QList<StoredPart> parts = Parts();
    ASSERT_EQ(Types(parts), (QList<int>{1, 2, 3}));
    EXPECT_EQ(parts[0].m_Data, PackagePart(60));
    EXPECT_EQ(parts[0].m_Tag, 9);
    EXPECT_EQ(parts[2].m_Data, PackagePart(88));
    // A model-2 panel takes the user data but no firmware from it.
    m_View = {};
    // Not forced, this succeeds without firmware; forced, a model 2 panel and a version 1 package
    // end in PackageVersionMismatch.
    EXPECT_EQ(Run({1, 2, 0}, package), Result::Succeeded);
    EXPECT_EQ(Types(Parts()), (QList<int>{2, 3}));
}

TEST_F(LoaderSequence, AModel2PanelTakesNoFirmwareFromAPackageWithoutOne)
{
    FixtureSources sources = FullSources();
    // An absent firmware reads as version 0, which is not above the panel's 0, so no update is
    // due. Forced, the absence is a failure instead.
    sources.m_Firmware2.reset();
    EXPECT_EQ(Run({1, 2, 0}, BuildPackage(sources)), Result::Succeeded);
    EXPECT_EQ(Types(Parts()), (QList<int>{2, 3, 4}));
}

// An information reply of status 2 is accepted, while the same status for download mode is
// refused. Reply 5 answers the second image block: 50 ms late is still within the wait for it,
// 3000 ms is not.
TEST_F(LoaderSequence, FaultyRepliesEndTheDownloadWithTheirMessage)
{
    // Requests of a plain download: 1 info, 2 download mode, 3 erase image,
    // 4-7 its blocks, 8 its end, 9 erase driver 0, ...
    const struct {
        const char* name;
        int reply;
        const char* fault;
        Result result;
        QList<int> boxes;
    } cases[] = {
        {"info dropped", 1, "drop", Result::Failed, {LoaderMsg::DeviceInfoFailed}},
        {"info short", 1, "short", Result::Failed, {LoaderMsg::DeviceInfoFailed}},
        {"info corrupt", 1, "corrupt", Result::Failed, {LoaderMsg::DeviceInfoFailed}},
        {"info status 2", 1, "status:2", Result::Succeeded, {LoaderMsg::DownloadSucceeded}},
        {"download mode misaddressed", 2, "misaddress", Result::Failed, {LoaderMsg::DownloadModeFailed}},
        {"download mode status 2", 2, "status:2", Result::Failed, {LoaderMsg::DownloadModeFailed}},
        {"erase status 0", 3, "status:0", Result::Failed, {LoaderMsg::EraseFailed}},
        {"block dropped", 5, "drop", Result::Failed, {LoaderMsg::PartFailed}},
        {"block late", 5, "delay:3000", Result::Failed, {LoaderMsg::PartFailed}},
        {"block late but in time", 5, "delay:50", Result::Succeeded, {LoaderMsg::DownloadSucceeded}},
        {"end status 3", 8, "status:3", Result::Failed, {LoaderMsg::PartFailed}},
        {"finish dropped", 18, "drop", Result::Succeeded, {LoaderMsg::DownloadSucceeded}},
    };
    for (const auto& c : cases) {
        m_View = {};
        EmulatorFault fault;
        ASSERT_TRUE(EmulatorFault::Parse(QString::fromLatin1(c.fault), fault));
        PanelSetup panel;
        panel.more = [&](CPanelEmulator& a_Panel) { a_Panel.AddFault(c.reply, fault); };
        EXPECT_EQ(Run(panel, BuildPackage(FullSources())), c.result) << c.name;
        EXPECT_EQ(m_View.m_Boxes, c.boxes) << c.name;
    }
}

// Walks the update's requests and makes one fail at a time. A fault is tied to the number of the
// reply, so a request added to the update shifts the numbers below.
TEST_F(LoaderSequence, FaultsDuringTheFirmwareUpdateStopItWithTheirMessage)
{
    // Requests of a forced update: 1 info, 2 the update's info, 3 boot mode,
    // 4 info after the restart, 5 download mode, 6 erase the firmware, 7-9 its
    // blocks, 10 its end, 11 info after the second restart, 12 download mode.
    const struct {
        const char* name;
        int reply;
        const char* fault;
        int box;
    } cases[] = {
        {"the update's info dropped", 2, "drop", LoaderMsg::DeviceInfoFailed},
        {"boot mode refused", 3, "status:0", LoaderMsg::BootModeFailed},
        {"info after boot mode short", 4, "short", LoaderMsg::DeviceInfoFailed},
        {"download mode for the firmware refused", 5, "status:0", LoaderMsg::DownloadModeFailed},
        {"firmware erase refused", 6, "status:0", LoaderMsg::EraseFailed},
        {"firmware block misaddressed", 8, "misaddress", LoaderMsg::PartFailed},
        {"firmware end with a checksum error", 10, "status:3", LoaderMsg::PartFailed},
        {"info after the new firmware started dropped", 11, "drop", LoaderMsg::DeviceInfoFailed},
        {"download mode after the update refused", 12, "status:0", LoaderMsg::DownloadModeFailed},
    };
    for (const auto& c : cases) {
        m_View = {};
        EmulatorFault fault;
        ASSERT_TRUE(EmulatorFault::Parse(QString::fromLatin1(c.fault), fault));
        PanelSetup panel;
        panel.more = [&](CPanelEmulator& a_Panel) { a_Panel.AddFault(c.reply, fault); };
        EXPECT_EQ(Run(panel, BuildPackage(FullSources()), true), Result::Failed) << c.name;
        EXPECT_EQ(m_View.m_Boxes, QList<int>{c.box}) << c.name;
        // The parts need not be empty here: from reply 11 on the firmware itself has been stored.
        // What must be missing is the project.
        EXPECT_FALSE(Types(Parts()).contains(PartType::UserData)) << c.name;
    }
}

TEST_F(LoaderSequence, AFailedPartNamesItsLabelAndAChecksumErrorSaysSo)
{
    PanelSetup panel;
    // Reply 8 ends the image, and its status 3 is the checksum error.
    panel.more = [](CPanelEmulator& a_Panel) { a_Panel.AddFault(8, {EmulatorFault::Kind::Status, 3}); };
    Run(panel, BuildPackage(FullSources()));
    EXPECT_EQ(m_View.m_BoxTexts, QStringList{QStringLiteral("烧写用户数据失败！")});
    EXPECT_EQ(m_View.m_Texts.last(), QStringLiteral("文件校验错误！"));
}

TEST_F(LoaderSequence, AFirmwareThatDoesNotStartIsReported)
{
    // Version 1 is below 5, so the update runs, but the panel comes back in mode 0 after it. The
    // download stops with the firmware as the one part stored.
    PanelSetup panel{1, 1, 1, [](CPanelEmulator& a_Panel) { a_Panel.SetModeAfterFirmware(0); }};
    EXPECT_EQ(Run(panel, BuildPackage(FullSources())), Result::Failed);
    EXPECT_EQ(m_View.m_Boxes, QList<int>{LoaderMsg::NotRunningAfterUpdate});
    EXPECT_EQ(Types(Parts()), QList<int>{1});
}

TEST_F(LoaderSequence, APanelThatStaysAwayIsGivenUpAfterTheReconnectWaits)
{
    // A restart of 10000 ms keeps the panel away through all the attempts, and version 1 makes the
    // update send the boot command that starts it.
    EXPECT_EQ(Run({1, 1, 1}, BuildPackage(FullSources()), false, 10000), Result::Failed);
    EXPECT_EQ(m_View.m_Boxes, QList<int>{LoaderMsg::ReconnectFailed});
    QList<int> expected = {100, 100, 3000};
    for (int i = 0; i < 100; ++i)
        expected.append(100);
    EXPECT_EQ(m_Sleeper.m_Waits, expected); // two info waits, the restart pause, 100 attempts
    EXPECT_TRUE(m_View.m_Texts.contains(QStringLiteral("设备连接，请稍候...")));
}

TEST_F(LoaderSequence, AThirdDriverGoesAsPartType4)
{
    // A table of three entries appended to the file; the third repeats driver 1.
    QByteArray package = BuildPackage(FullSources());
    // Taken before appending, as the new table starts at the old end: 604, stored as 5C 02. The
    // old table stays where it was, so its entries can still be copied from 108 and 128.
    const qsizetype table = package.size();
    package.append(package.mid(108, 40));
    package.append(package.mid(128, 20));
    package[100] = 3;
    package[104] = char(table & 0xFF);
    package[105] = char((table >> 8) & 0xFF);
    EXPECT_EQ(Run({}, package), Result::Succeeded);
    const QList<StoredPart> parts = Parts();
    ASSERT_EQ(Types(parts), (QList<int>{2, 3, 4, 4}));
    EXPECT_EQ(parts[3].m_Data, parts[2].m_Data);
    // Drivers after the first share the part type, and the third also gets the label of driver 1.
    EXPECT_EQ(m_View.m_Texts.last(), QStringLiteral("烧写驱动(1)成功！"));
}

namespace {

// Socket transports whose opens fail for chosen attempts (counted from 1).
PortFactory GatedFactory(const QString& a_Path, std::function<bool(int)> a_Fails, int* a_Attempts)
{
    // Fails without reaching the socket when told to, so the panel sees nothing of a gated
    // attempt.
    class CGatedPort : public CSocketPort {
    public:
        CGatedPort(const QString& a_Path, bool a_Fail) : CSocketPort(a_Path), m_Fail(a_Fail) {}
        bool Open() override { return !m_Fail && CSocketPort::Open(); }

    private:
        bool m_Fail;
    };
    // Makes one port per call and numbers it. The count lies behind a pointer because copies of
    // the factory must share it, and it has to outlive them.
    return [=](const CPortSettings&) -> std::unique_ptr<CDownloadPort> {
        return std::make_unique<CGatedPort>(a_Path, a_Fails(++*a_Attempts));
    };
}

} // namespace

// Version 1 makes the update run, so the boot restart leads into the reconnect attempts. Failing
// opens 3 to 101 are 99 failures, and open 102, the hundredth attempt, connects; failing 102 as
// well uses up the attempts.
TEST(LoaderSequenceReconnect, TheHundredthAttemptStillConnectsAndAllHundredFailingGivesUp)
{
    for (const bool hundredthOpens : {true, false}) {
        CEmulatorHarness harness(0);
        harness.Panel().SetVersion(1);
        ASSERT_TRUE(harness.Start());
        const QString path = harness.FilePath(QStringLiteral("p.zk"));
        ASSERT_TRUE(WriteFile(path, BuildPackage(FullSources())));
        // Opens 1 and 2 are the sequence's and the update's; 3 to 102 are the
        // reconnect attempts after the boot-mode restart.
        int attempts = 0;
        // Opens after 102 succeed, which the reconnect after the firmware's restart needs.
        const auto fails = [hundredthOpens](int a_Attempt) {
            return a_Attempt >= 3 && a_Attempt <= (hundredthOpens ? 101 : 102);
        };
        CRecordingView view;
        CScaledSleeper sleeper;
        sleeper.m_BeforeEachWait = [&harness] { harness.WaitWhileRestarting(); };
        CDownloadSequence sequence(view, sleeper, GatedFactory(harness.SocketPath(), fails, &attempts));
        sequence.SetPackagePath(path);
        const Result result = sequence.DownloadProject();
        EXPECT_EQ(result, hundredthOpens ? Result::Succeeded : Result::Failed);
        EXPECT_EQ(view.m_Boxes, QList<int>{hundredthOpens ? LoaderMsg::DownloadSucceeded : LoaderMsg::ReconnectFailed});
        // Every device-information request waits 100 ms too: four when the
        // download goes through, two before giving up.
        EXPECT_EQ(sleeper.m_Waits.count(100), hundredthOpens ? 4 + 99 : 2 + 100);
    }
}
