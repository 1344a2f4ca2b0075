/*
 * Keeps, draws and compiles a lamp whose picture follows one bit address. The shape, the state and
 * the pixel size of the size index together pick a picture file, which both Draw and the compiled
 * picture list use. Compile writes a record with the address and flash settings, then points it at
 * a list of two pictures. Lists are found again through the compile cache, whose offsets hold for
 * one image only, so CImageBuilder empties it before each build.
 */
#include "CLedGE.h"

#include "AppDir.h"
#include "ByteBuffer.h"
#include "CArchive.h"
#include "CompileCaches.h"
#include "ElementRecordHead.h"
#include "ImageResources.h"

IMPLEMENT_SERIAL(CLedGE, CGraphElement, 0)

namespace {

constexpr DWORD kVersion = 1;
constexpr int kPixelSizes[CLedGE::kSizeCount] = {8, 12, 16, 24, 32};
constexpr quint32 kDefaultSize = 2;

// The bits are independent and may combine: a flashing, negative lamp that flashes in state 1
// gives 0x07.
enum : quint8 { FlagFlash = 0x01, FlagNegative = 0x02, FlagFlashInState1 = 0x04 };
} // namespace

CLedGE::CLedGE()
{
    m_Type = ElementLamp;
    m_Addr.Init(CAddr::Bit, 0);
    SetSize(kDefaultSize);
}

void CLedGE::SetSize(quint32 a_Size)
{
    m_Size = a_Size;
    // The element's rectangle follows the size index, so changing m_Size alone would leave the old
    // width and height.
    m_Width = m_Height = GetPixelSize();
}

int CLedGE::GetPixelSize() const
{
    return kPixelSizes[m_Size < kSizeCount ? m_Size : kDefaultSize];
}

QString CLedGE::GetPicturePath(int a_State) const
{
    return QStringLiteral("%1lib/component/led/LED%2_%3_%4.dat")
        .arg(GetAppDir(true)).arg(m_Shape).arg(a_State).arg(GetPixelSize());
}

void CLedGE::Serialize(CArchive& ar)
{
    CGraphElement::Serialize(ar);
    if (ar.IsStoring()) {
        // Loading reads these fields in exactly this order, with the address last; a field added
        // or moved on one side only would shift everything read after it.
        ar << kVersion << m_Shape << m_Size << m_Negative << m_Flash << m_FlashCondition << m_FlashPeriod;
    } else {
        DWORD version = 0;
        ar >> version >> m_Shape >> m_Size >> m_Negative >> m_Flash >> m_FlashCondition >> m_FlashPeriod;
    }
    m_Addr.Serialize(ar);
}

CGraphElement* CLedGE::Clone() const
{
    auto* copy = new CLedGE;
    copy->CopyFrom(*this);
    return copy;
}

void CLedGE::CopyFrom(const CGraphElement& a_Source)
{
    CGraphElement::CopyFrom(a_Source);
    // A source of another element type passes on just the base part, and the lamp's own settings
    // stay as they were.
    const auto* lamp = dynamic_cast<const CLedGE*>(&a_Source);
    if (!lamp)
        return;
    m_Shape = lamp->m_Shape;
    m_Size = lamp->m_Size;
    m_Negative = lamp->m_Negative;
    m_Flash = lamp->m_Flash;
    m_FlashCondition = lamp->m_FlashCondition;
    m_FlashPeriod = lamp->m_FlashPeriod;
    m_Addr.CopyFrom(lamp->m_Addr);
}

void CLedGE::RevalidateAddresses()
{
    m_Addr.RevalidatePort();
}

void CLedGE::SwapPorts(int a_PortA, int a_PortB)
{
    m_Addr.SwapPort(a_PortA, a_PortB);
}

void CLedGE::Draw(QPainter& a_Painter)
{
    // The designer shows the lamp as for a bit value of 0.
    DrawBitmapFile(a_Painter, GetPicturePath(m_Negative ? 1 : 0));
    CGraphElement::Draw(a_Painter);
}

quint8 CLedGE::AttributeFlags() const
{
    quint8 flags = 0;
    if (m_Flash)
        flags |= FlagFlash;
    if (m_Negative)
        flags |= FlagNegative;
    // This bit is set by the condition alone, even when the lamp does not flash.
    if (m_FlashCondition == 1)
        flags |= FlagFlashInState1;
    return flags;
}

void CLedGE::Compile(CByteArray& a_Image)
{
    // The head reserves a slot for the picture list, whose place is not known yet. The attribute
    // fields must directly follow the head, so the list is written after them and its offset
    // patched in last.
    const quint32 listSlot =
        AppendElementRecordHead(a_Image, *this, {&m_Addr}, kAddrModeCyclic, kBitmapListBit).first();
    AppendU8(a_Image, kAttributeWordUnits);
    AppendU8(a_Image, AttributeFlags());
    AppendU16LE(a_Image, quint16(m_FlashPeriod));

    PatchOffset(a_Image, listSlot, CompilePictureList(a_Image));
}

// One list per shape and size, shared by every such lamp: entry 0 the state-0
// picture, entry 1 the state-1 picture.
quint32 CLedGE::CompilePictureList(CByteArray& a_Image)
{
    // The key holds the size index, not the pixel size: indexes 2 and 9 both show 16-dot pictures
    // but get separate lists.
    const CompileKey key = MakeCompileKey(QStringLiteral("LED"), m_Shape, m_Size);
    if (const auto found = CompiledTableMap().Find(key))
        return *found;
    const quint32 list = AppendOffsetList(a_Image, 2);
    for (int state = 0; state < 2; ++state)
        PatchOffset(a_Image, OffsetListSlot(list, state), CompileBitmapFile(a_Image, GetPicturePath(state)));
    CompiledTableMap().Store(key, list);
    return list;
}
