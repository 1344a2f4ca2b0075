// The simulator window's pieces: command line, skins, key areas, the LCD
// picture, and the program run on the offscreen platform.
#include "ImageWriter.h"
#include "RtLcd.h"
#include "SimCommandLine.h"
#include "SimDlg.h"
#include "SimMain.h"
#include "SimSkin.h"
#include "SkinFile.h"
#include "SkinTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "sim_window_test";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Where the programs and the installed skins are.
QString AppDir()
{
    const QString dir = QString::fromLocal8Bit(qgetenv("KM510_APP_DIR"));
    return dir.isEmpty() ? QStringLiteral(SIM_BIN_DIR) : dir;
}

TEST(SimCommandLine, SkinNumberAndImagePath)
{
    struct Case {
        QStringList arguments;
        int skin;
        const char* path;
    };
    const Case cases[] = {
        {{"ZKGui", "8", "C:/p/demo.bin~"}, 2, "C:/p/demo.bin~"}, // 8 % 3 = 2
        {{"ZKGui", "3", "a.bin~"}, 1, "a.bin~"},
        {{"ZKGui", "6"}, 1, "hmi.bin"}, // no path: the default in the current folder
        {{"ZKGui", "0", "x \"y\".bin"}, 1, "x \"y\".bin"}, // quotes in a path are kept
        {{"ZKGui", "5", ""}, 2, "hmi.bin"},
        {{"ZKGui"}, 1, "hmi.bin"},
        {{"ZKGui", " +2x", "d.bin"}, 2, "d.bin"},
        {{"ZKGui", "-1", "d.bin"}, 1, "d.bin"}, // 4294967295 % 3 = 0
        {{"ZKGui", "model", "d.bin"}, 1, "d.bin"},
    };
    for (const Case& c : cases) {
        const SimCommandLine parsed = SimCommandLine::FromArguments(c.arguments);
        EXPECT_EQ(parsed.skin, c.skin) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.imagePath, QString::fromUtf8(c.path)) << c.arguments.join(' ').toStdString();
    }
}

TEST(SkinTable, KeyRectanglesSetTheirBits)
{
    const SkinEntry& one = GetSkin(1);
    const SkinEntry& two = GetSkin(2);
    EXPECT_EQ(HitTestKey(one, 64, 300), 1u << 0);
    EXPECT_EQ(HitTestKey(one, 155, 343), 1u << 0); // inclusive edges
    EXPECT_EQ(HitTestKey(one, 156, 300), 0u);       // the gap before key 2
    EXPECT_EQ(HitTestKey(one, 560, 230), 1u << 18);
    EXPECT_EQ(HitTestKey(two, 600, 150), 1u << 6); // rectangle 31: key 7
    EXPECT_EQ(HitTestKey(two, 560, 230), 0u);
    EXPECT_EQ(HitTestKey(one, 10, 10), 0u);
    EXPECT_FALSE(one.flags & SkinEntry::kFlagWheel);
    EXPECT_TRUE(two.flags & SkinEntry::kFlagWheel);
    EXPECT_EQ(&GetSkin(7), &one);
}

TEST(RtLcd, RendersTwoByTwoPixelsBottomUp)
{
    CRtCanvas canvas(2, 2);
    canvas.Clear();
    canvas.SetPixel(0, 0, true); // top-left dot
    CRtLcd lcd;
    lcd.InitDescriptor(2, 2);
    lcd.RenderRgb(canvas, true);
    auto pixel = [&](int a_StoredRow, int a_X) {
        const uint8_t* p = lcd.PixelRow(a_StoredRow) + 3 * a_X;
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    };
    // The LCD's top row is stored last; ink is dark, clear dots lit green.
    EXPECT_EQ(pixel(3, 0), 0x202020u);
    EXPECT_EQ(pixel(2, 1), 0x202020u);
    EXPECT_EQ(pixel(3, 2), 0x0DBC54u);
    EXPECT_EQ(pixel(0, 0), 0x0DBC54u);
    lcd.RenderRgb(canvas, false);
    EXPECT_EQ(pixel(0, 0), 0x404040u); // grey without the backlight
    EXPECT_EQ(pixel(3, 0), 0x202020u);
}

TEST(SimSkin, WindowShapeUsesTheTopDownRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.bmp"));
    // Dark from x = 1 in the top row, from x = 3 in the bottom row.
    ASSERT_TRUE(WriteSkinFile(path, 10, 2, [](int a_X, int a_Y) {
        return a_X >= (a_Y == 0 ? 1 : 3) ? 0x101010u : 0xFFFFFFu;
    }));
    CSimSkin skin;
    ASSERT_TRUE(skin.Load(path));
    EXPECT_EQ(skin.WindowShape(), QPolygon({QPoint(1, 0), QPoint(3, 1), QPoint(6, 1), QPoint(8, 0)}));

    CRtLcd lcd;
    lcd.InitDescriptor(1, 1);
    CRtCanvas canvas(1, 1);
    canvas.Clear();
    canvas.SetPixel(0, 0, true);
    lcd.RenderRgb(canvas, true);
    skin.PutLcd(lcd, 8, 0); // cut at the right edge
    const QImage image = skin.ToImage();
    EXPECT_EQ(image.pixel(8, 1) & 0xFFFFFF, 0x202020u);
    EXPECT_EQ(image.pixel(9, 0) & 0xFFFFFF, 0x202020u);
    EXPECT_EQ(image.pixel(7, 1) & 0xFFFFFF, 0x101010u);
}

TEST(SimSkin, RefusesWhatIsNotA24BitBmp)
{
    QTemporaryDir dir;
    CSimSkin skin;
    QString why;
    EXPECT_FALSE(skin.Load(dir.filePath(QStringLiteral("none.bmp")), &why));
    EXPECT_EQ(why, QStringLiteral("cannot be opened"));
    const QString path = dir.filePath(QStringLiteral("short.bmp"));
    ASSERT_TRUE(WriteSkinFile(path, 40, 40, [](int, int) { return 0u; }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(200);
    file.close();
    EXPECT_FALSE(skin.Load(path, &why));
    EXPECT_EQ(why, QStringLiteral("is truncated"));
}

TEST(SimSkin, InstalledSkinsFitTheLcdAndTheKeys)
{
    for (int number : {1, 2}) {
        const SkinEntry& entry = GetSkin(number);
        CSimSkin skin;
        ASSERT_TRUE(skin.Load(QDir(AppDir()).filePath(QString::fromLatin1(entry.fileName)))) << entry.fileName;
        EXPECT_LE(entry.lcdX + 2 * entry.lcdWidth, skin.Width());
        EXPECT_LE(entry.lcdY + 2 * entry.lcdHeight, skin.Height());
        for (const SkinEntry::KeyRect& key : entry.keys) {
            EXPECT_LE(key.x + key.width, skin.Width());
            EXPECT_LE(key.y + key.height, skin.Height());
        }
        // The outline is symmetric, so the shape spans the whole width.
        const QRect bounds = skin.WindowShape().boundingRect();
        EXPECT_EQ(bounds.left(), skin.Width() - 1 - bounds.right());
        EXPECT_EQ(bounds.height(), skin.Height());
    }
}

class SimWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        fixture::ImageLayout layout;
        fixture::FrameLayout frame;
        frame.elements = {fixture::PictureElement(0, 0, fixture::Picture::FromArt({"####", "####"}))};
        layout.frames = {frame};
        const std::vector<uint8_t> bytes = fixture::BuildImage(layout);
        imagePath = dir.filePath(QStringLiteral("hmi.bin"));
        std::ofstream(imagePath.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    QTemporaryDir dir;
    QString imagePath;
};

TEST_F(SimWindow, MissingSkinIsReportedByName)
{
    SimCommandLine line;
    line.imagePath = imagePath;
    CSimDlg dialog(line, dir.path());
    QString message;
    EXPECT_FALSE(dialog.Init(&message));
    EXPECT_TRUE(message.contains(QStringLiteral("sk5820.bmp"))) << message.toStdString();
}

// Without a usable image the LCD says "组态无效" and nothing is written beside
// the path: the retentive file belongs to an image that loaded.
TEST_F(SimWindow, UnusableImagesShowNoUserDataAndLeaveNoFile)
{
    QDir(dir.path()).mkdir(QStringLiteral("folder.bin"));
    std::ofstream(dir.filePath(QStringLiteral("garbage.bin")).toStdString(), std::ios::binary) << "not an image";
    const std::string noUserData = "\xD7\xE9 \xCC\xAC \xCE\xDE \xD0\xA7 "; // "组 态 无 效 " in GBK
    for (const char* name : {"missing.bin", "garbage.bin", "folder.bin"}) {
        SCOPED_TRACE(name);
        SimCommandLine line;
        line.imagePath = dir.filePath(QString::fromLatin1(name));
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        CSimDlg dialog(line, AppDir());
        ASSERT_TRUE(dialog.Init(nullptr));
        EXPECT_TRUE(dialog.ImageMessage().isEmpty()) << dialog.ImageMessage().toStdString();
        dialog.Runtime().Step();
        EXPECT_EQ(dialog.Runtime().Messages().Current(), 5u);
        EXPECT_EQ(dialog.Runtime().Messages().CurrentText(), noUserData);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
}

TEST_F(SimWindow, ProgramTicksAtItsPeriodAndEndsOnEscape)
{
    // The program's own start-up with the designer's command line: model 8
    // (skin 2) and the image path. It runs until its ticks have advanced
    // twenty times past the first look, however slow the machine, and never
    // faster than one tick per 95 ms (a timer may fire up to 5% early).
    constexpr uint32_t kTicks = 20;
    CSimDlg* dialog = nullptr;
    uint32_t firstTicks = 0;
    QElapsedTimer running;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &App(), [&] {
        if (!dialog) {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if ((dialog = qobject_cast<CSimDlg*>(widget)))
                    break;
            if (dialog) {
                firstTicks = dialog->Runtime().Ticks().Count();
                running.start();
            }
            return;
        }
        const uint32_t ticks = dialog->Runtime().Ticks().Count() - firstTicks;
        if (ticks < kTicks)
            return;
        look.stop();
        EXPECT_LE(ticks, running.elapsed() / (CSimDlg::kTickMs * 95 / 100) + 1);
        // What it shows just before the end: the picture in the LCD.
        const QImage frame = dialog->ComposeFrame();
        const SkinEntry& skin = GetSkin(2);
        const int top = frame.height() - skin.lcdY - 2 * skin.lcdHeight; // the LCD's top row
        EXPECT_EQ(frame.pixel(skin.lcdX, top) & 0xFFFFFF, 0x202020u);
        EXPECT_EQ(frame.pixel(skin.lcdX + 8, top) & 0xFFFFFF, 0x54BC0Du);
        EXPECT_EQ(dialog->Runtime().Screen().FrameNumber(), 1u);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &press);
    });
    look.start(10);
    // Only a hang reaches this.
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    QObject::connect(&safetyNet, &QTimer::timeout, &App(), [] { QApplication::exit(1); });
    safetyNet.start(120000);
    EXPECT_EQ(RunSimulator(App(), {QStringLiteral("ZKGui"), QStringLiteral("8"), imagePath}, AppDir()), 0);
    EXPECT_NE(dialog, nullptr);
}

TEST_F(SimWindow, MouseOnAKeyHoldsItUntilTheButtonIsReleased)
{
    SimCommandLine line;
    line.imagePath = imagePath;
    CSimDlg dialog(line, AppDir());
    ASSERT_TRUE(dialog.Init(nullptr));
    auto send = [&](QEvent::Type a_Type, QPoint a_At, Qt::MouseButton a_Button) {
        QMouseEvent event(a_Type, a_At, dialog.mapToGlobal(a_At), a_Button,
                          a_Type == QEvent::MouseButtonRelease ? Qt::NoButton : a_Button, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(170, 310), Qt::LeftButton);
    EXPECT_EQ(dialog.Runtime().Keys().KeyBits(), 1u << 1);
    send(QEvent::MouseMove, QPoint(10, 10), Qt::LeftButton);
    EXPECT_EQ(dialog.Runtime().Keys().KeyBits(), 1u << 1);
    send(QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton);
    EXPECT_EQ(dialog.Runtime().Keys().KeyBits(), 0u);

    // Skin 1 ignores the wheel.
    QWheelEvent wheel(QPointF(5, 5), dialog.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&dialog, &wheel);
    dialog.Runtime().Step();
    EXPECT_EQ(dialog.Runtime().Screen().FocusNode(), nullptr);
}

} // namespace
