// libFuzzer target: any bytes as a 1-bit BMP file, read as a picture the user
// adds; a picture that reads goes into a picture library, is drawn and
// compiled as an image record.
#include "CByteArray.h"
#include "CFuzzInputFile.h"
#include "CQuietMessageSink.h"
#include "CSingleColorBitmapLib.h"
#include "PictureLibrary.h"
#include "SingleColorBmp.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

namespace {

CFuzzInputFile* g_Input = nullptr;
CQuietMessageSink g_Sink;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* a_Argc, char*** a_Argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*a_Argc, *a_Argv);
    g_Input = new CFuzzInputFile(QStringLiteral("fuzz.bmp"));
    SetMessageSink(&g_Sink);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_Data, size_t a_Size)
{
    if (!g_Input->Write(a_Data, a_Size))
        return 0;
    SingleColorBitmap bitmap;
    if (!LoadSingleColorBitmap(g_Input->Path(), bitmap))
        return 0;
    CSingleColorBitmapLib library;
    const int id = LoadBitmapLibFile(library, g_Input->Path());
    if (id <= 0)
        return 0;
    QImage canvas(64, 64, QImage::Format_RGB32);
    QPainter painter(&canvas);
    DrawBitmapLibItem(library, quint32(id), painter, canvas.rect(), Qt::black);
    CByteArray image;
    CompileBitmapLibItem(library, image, quint32(id));
    return 0;
}
