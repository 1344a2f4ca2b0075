// libFuzzer target: any bytes as a 1-bit BMP file, read as a picture the user
// adds; a picture that reads goes into a picture library, is drawn and
// compiled as an image record.
#include "CByteArray.h"
#include "CSingleColorBitmapLib.h"
#include "PictureLibrary.h"
#include "CQuietMessageSink.h"
#include "SingleColorBmp.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

struct FuzzContext {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("fuzz.bmp"));
    CQuietMessageSink sink;
};

FuzzContext* g_Context = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* a_Argc, char*** a_Argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*a_Argc, *a_Argv);
    g_Context = new FuzzContext;
    SetMessageSink(&g_Context->sink);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_Data, size_t a_Size)
{
    {
        QFile file(g_Context->path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(a_Data), qint64(a_Size));
    }
    SingleColorBitmap bitmap;
    if (!LoadSingleColorBitmap(g_Context->path, bitmap))
        return 0;
    CSingleColorBitmapLib library;
    const int id = LoadBitmapLibFile(library, g_Context->path);
    if (id <= 0)
        return 0;
    QImage canvas(64, 64, QImage::Format_RGB32);
    QPainter painter(&canvas);
    DrawBitmapLibItem(library, quint32(id), painter, canvas.rect(), Qt::black);
    CByteArray image;
    CompileBitmapLibItem(library, image, quint32(id));
    return 0;
}
