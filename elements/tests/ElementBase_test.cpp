#include "AppDir.h"
#include "BmpFixture.h"
#include "CByteArray.h"
#include "CElementRecordCompiler.h"
#include "CGraphElement.h"
#include "ColorRef.h"
#include "CompileCaches.h"
#include "CRuntimeClass.h"
#include "ElementClasses.h"
#include "IImageResources.h"
#include "MonoBits.h"
#include "SingleColorBmp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <memory>

class ElementBase : public testing::Test
{
protected:
    void SetUp() override
    {
        RegisterElementClasses();
        ResetCompileCaches();
    }
};

TEST_F(ElementBase, RegistrationMakesTheBaseCreatableAndBindsTheResources)
{
    const CRuntimeClass* base = CRuntimeClass::FromName("CGraphElement");
    ASSERT_NE(base, nullptr);
    std::unique_ptr<CObject> created(base->CreateObject());
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CGraphElement)));
    EXPECT_NE(GetImageResources(), nullptr);
}

// A plain element reaches the text compile (as the event compiler does).
TEST_F(ElementBase, PlainElementCompilesTextsThroughTheElementLibrary)
{
    CGraphElement element;
    CByteArray image;
    image.SetSize(8);
    const quint32 text = element.CompileFontText(image, QStringLiteral("OK"), QString(), 8, kFontKindWindows);
    EXPECT_EQ(text, 8u);
    EXPECT_EQ(image.GetAt(text), 6);
    EXPECT_EQ(element.CompileFontText(image, QStringLiteral("OK"), QString(), 8, kFontKindBuiltin), text);

    // The frame compiler's record compiler hands each element its own compile:
    // the base appends nothing.
    const qsizetype size = image.GetSize();
    CElementRecordCompiler compiler;
    compiler.CompileElement(image, element);
    EXPECT_EQ(image.GetSize(), size);
}

TEST_F(ElementBase, NameLabelIsDrawnAboveTheElementInTheLabelColour)
{
    const int saved = g_ShowElementLabels;
    g_ShowElementLabels = 1;
    CGraphElement element;
    element.SetRect(CRect{2, 12, 12, 20});  // display rectangle from (4, 24)
    element.SetName(QStringLiteral("ST1"));
    QImage canvas(80, 60, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        element.Draw(painter);
    }
    g_ShowElementLabels = saved;

    const QRgb label = RgbFromColorRef(kLabelColorRef);
    QRect inked;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) == label)
                inked |= QRect(x, y, 1, 1);
            else
                ASSERT_EQ(canvas.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
    ASSERT_FALSE(inked.isEmpty());
    EXPECT_GE(inked.left(), 4);
    EXPECT_GE(inked.top(), 24 - 18);
    EXPECT_LT(inked.bottom(), 24);
}

// Component pictures are 1-bit BMP files named ".dat": the canvas loads them
// by their content and shows them in the LCD colours.
TEST_F(ElementBase, BitmapFileWithAnyExtensionIsDrawnInLcdColours)
{
    BmpFolder folder;
    BmpSpec bmp;
    bmp.storedRows = QByteArray::fromHex("FF000000" "0F000000");  // top row: 4 dots of index 0, then 4 of 1
    const QString path = folder.Write("LED0_0_16.dat", MakeBmp(bmp));
    CGraphElement element;
    element.SetRect(CRect{0, 0, 8, 2});  // display rectangle 16 x 4 pixels
    QImage canvas(16, 4, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        element.DrawBitmapFile(painter, path);
    }
    const QRgb ink = RgbFromColorRef(kLcdInkColorRef);
    const QRgb background = RgbFromColorRef(kLcdBackgroundColorRef);
    EXPECT_EQ(canvas.pixel(0, 0), ink);
    EXPECT_EQ(canvas.pixel(7, 1), ink);
    EXPECT_EQ(canvas.pixel(8, 0), background);
    EXPECT_EQ(canvas.pixel(0, 2), background);
    EXPECT_EQ(canvas.pixel(15, 3), background);
}

// The canvas draws the lamp and key pictures through Qt's BMP loader, the
// image through our own reader. Every shipped picture must show its ink on
// the canvas exactly where the panel will show it (an inverted palette
// mapping turns every picture into its negative).
TEST_F(ElementBase, ComponentPicturesShowInkOnTheCanvasWhereTheImageHasIt)
{
    const QRgb ink = RgbFromColorRef(kLcdInkColorRef);
    const QRgb background = RgbFromColorRef(kLcdBackgroundColorRef);
    for (const char* folder : {"led", "funckey"}) {
        const QDir dir(GetAppDir(true) + QStringLiteral("lib/component/") + QLatin1String(folder));
        const QStringList files = dir.entryList({QStringLiteral("*.dat")}, QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
        for (const QString& name : files) {
            const QString path = dir.filePath(name);
            SingleColorBitmap panel;
            ASSERT_TRUE(LoadSingleColorBitmap(path, panel)) << path.toStdString();
            QImage canvas(panel.width, panel.height, QImage::Format_RGB32);
            canvas.fill(Qt::white);
            {
                QPainter painter(&canvas);
                CGraphElement().DrawBitmapFileInRect(painter, path, CRect{0, 0, panel.width, panel.height});
            }
            int wrong = 0;
            int inked = 0;
            const int stride = BytesPerRow(panel.width);
            for (int y = 0; y < panel.height; ++y)
                for (int x = 0; x < panel.width; ++x) {
                    const bool dot = quint8(panel.rows[y * stride + x / 8]) & (1u << (x % 8));
                    inked += dot;
                    wrong += canvas.pixel(x, y) != (dot ? ink : background);
                }
            EXPECT_GT(inked, 0) << name.toStdString();
            EXPECT_EQ(wrong, 0) << name.toStdString();
        }
    }
}
