#include "CPictureGE.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CWX700Project.h"
#include "ColorRef.h"
#include "Coordinates.h"
#include "CompileCaches.h"
#include "ElementRecordHead.h"
#include "ImageResources.h"
#include "PictureLibrary.h"
#include "SaturatingInt.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>

IMPLEMENT_SERIAL(CPictureGE, CGraphElement, 0)

namespace {

constexpr DWORD kVersion = 2;
constexpr DWORD kFirstVersionWithId = 2;

CByteArray ColorsToBigEndian(const QList<quint32>& a_Colors)
{
    CByteArray bytes;
    for (const quint32 color : a_Colors)
        AppendU32BE(bytes, color);
    return bytes;
}

QList<quint32> ColorsFromBigEndian(const CByteArray& a_Bytes)
{
    QList<quint32> colors;
    qsizetype cursor = 0;
    while (cursor + 4 <= a_Bytes.GetSize())
        colors.append(ReadU32BE(a_Bytes, cursor));
    return colors;
}

// The library of the project whose file is being read or written.
CSingleColorBitmapLib* SerializingLibrary()
{
    return g_SerializingProject ? &g_SerializingProject->m_BitmapLib : nullptr;
}

} // namespace

CSingleColorBitmapLib* CurrentPictureLibrary()
{
    return g_CurrentProject ? &g_CurrentProject->m_BitmapLib : nullptr;
}

CPictureGE::CPictureGE()
{
    m_Type = ElementPicture;
}

void CPictureGE::Serialize(CArchive& ar)
{
    CGraphElement::Serialize(ar);
    if (ar.IsStoring()) {
        const CByteArray colors = ColorsToBigEndian(m_PixelColors);
        ar << kVersion << m_Compress << m_Threshold << m_ThresholdMax << m_ThresholdMin << m_LeftFill << m_FileName
           << m_FilePath << DWORD(colors.GetSize());
        ar.Write(colors.GetData(), colors.GetSize());
        ar << m_LibItemId;
        StorePicture(ar);
        return;
    }
    DWORD version = 0;
    DWORD colorBytes = 0;
    ar >> version >> m_Compress >> m_Threshold >> m_ThresholdMax >> m_ThresholdMin >> m_LeftFill >> m_FileName
       >> m_FilePath >> colorBytes;
    ar.RequireBytes(colorBytes, 1);
    CByteArray colors;
    colors.SetSize(colorBytes);
    ar.ReadExact(colors.GetData(), colorBytes);
    m_PixelColors = ColorsFromBigEndian(colors);
    LoadPicture(ar, version);
}

// In the project file the element counts its picture, so that the save keeps
// it; on the clipboard the picture's record follows the id. An id the library
// does not hold travels as an empty picture, which a paste does not add.
void CPictureGE::StorePicture(CArchive& ar)
{
    if (CSingleColorBitmapLib* lib = SerializingLibrary()) {
        lib->AddRef(m_LibItemId);
        return;
    }
    CSingleColorBitmapLib* lib = CurrentPictureLibrary();
    CSingleColorBitmapLibItem* item = lib ? lib->FindItem(m_LibItemId) : nullptr;
    CSingleColorBitmapLibItem empty;
    (item ? item : &empty)->Serialize(ar);
}

void CPictureGE::LoadPicture(CArchive& ar, DWORD a_Version)
{
    if (a_Version < kFirstVersionWithId) {
        // The old record names a BMP file beside the project. Outside the
        // project file (on the clipboard, from any program) that name is not
        // opened: the element comes without its picture.
        CSingleColorBitmapLib* lib = SerializingLibrary();
        m_LibItemId = lib ? quint32(LoadBitmapLibFile(*lib, m_FilePath)) : quint32(kPictureCannotOpen);
        return;
    }
    ar >> m_LibItemId;
    if (SerializingLibrary())
        return;  // the library follows the frames in the project file
    auto item = std::make_unique<CSingleColorBitmapLibItem>();
    item->Serialize(ar);
    CSingleColorBitmapLib* lib = CurrentPictureLibrary();
    if (!lib || item->m_Width == 0 || item->m_Height == 0) {
        m_LibItemId = 0;
        return;
    }
    CSingleColorBitmapLibItem* added = item.release();
    m_LibItemId = lib->AddItem(added);
}

CGraphElement* CPictureGE::Clone() const
{
    auto* copy = new CPictureGE;
    copy->CopyFrom(*this);
    return copy;
}

void CPictureGE::CopyFrom(const CGraphElement& a_Source)
{
    CGraphElement::CopyFrom(a_Source);
    const auto* picture = dynamic_cast<const CPictureGE*>(&a_Source);
    if (!picture)
        return;
    m_FilePath = picture->m_FilePath;
    m_FileName = picture->m_FileName;
    m_Threshold = picture->m_Threshold;
    m_ThresholdMax = picture->m_ThresholdMax;
    m_ThresholdMin = picture->m_ThresholdMin;
    m_PixelColors = picture->m_PixelColors;
    m_LibItemId = picture->m_LibItemId;
}

// The canvas shows the element no larger than a panel can be (its dots reach
// 255 at most): a damaged project file's element of 65535 x 65535 dots would
// otherwise ask for a 16 GB off-screen picture.
void CPictureGE::Draw(QPainter& a_Painter)
{
    const int width = std::min(m_Width, kMaxPanelDots);
    const int height = std::min(m_Height, kMaxPanelDots);
    if (width > 0 && height > 0) {
        const QRgb background = RgbFromColorRef(m_Reverse ? kLcdInkColorRef : kLcdBackgroundColorRef);
        const QRgb ink = RgbFromColorRef(m_Reverse ? kLcdBackgroundColorRef : kLcdInkColorRef);
        QImage dots(width, height, QImage::Format_RGB32);
        dots.fill(background);
        if (const CSingleColorBitmapLib* lib = CurrentPictureLibrary()) {
            QPainter painter(&dots);
            DrawBitmapLibItem(*lib, m_LibItemId, painter, dots.rect(), QColor(ink));
        }
        DrawBitmapInRect(a_Painter, dots, RectToView(CRect{m_Left, m_Top, SaturatingAdd(m_Left, width), SaturatingAdd(m_Top, height)}));
    }
    CGraphElement::Draw(a_Painter);
}

void CPictureGE::Compile(CByteArray& a_Image)
{
    const quint32 listSlot = AppendElementRecordHead(a_Image, *this, {}, kAddrModeNone, kBitmapListBit).first();
    PatchOffset(a_Image, listSlot, CompilePictureLibObjForDspPrm(a_Image));
}

quint32 CPictureGE::CompilePictureLibObjForDspPrm(CByteArray& a_Dest)
{
    const CompileKey key = MakeCompileKey(QStringLiteral("PICTURE"), m_LibItemId);
    if (const auto found = CompiledTableMap().Find(key))
        return *found;
    const quint32 list = AppendOffsetList(a_Dest, 1);
    if (const CSingleColorBitmapLib* lib = CurrentPictureLibrary())
        PatchOffset(a_Dest, OffsetListSlot(list, 0), CompileBitmapLibItem(*lib, a_Dest, m_LibItemId));
    CompiledTableMap().Store(key, list);
    return list;
}
