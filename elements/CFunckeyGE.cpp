/*
 * Draws and compiles a function key: a key picture, optionally with a hand to its left, and the
 * action the key triggers. Size index and hand decide the dimensions through RecalcSize, which the
 * setters, Draw and Compile all run. Compile appends the head, the descriptor words and the level
 * record, and only then the picture list, whose offset is patched back into the head. List and
 * text are looked up under keys made from the picture file names, so equal keys share them.
 */
#include "CFunckeyGE.h"

#include "AppDir.h"
#include "ByteBuffer.h"
#include "CArchive.h"
#include "ColorRef.h"
#include "CompileCaches.h"
#include "ElementRecordHead.h"
#include "HardwareLibrary.h"
#include "ImageResources.h"

IMPLEMENT_SERIAL(CFunckeyGE, CGraphElement, 0)

namespace {

constexpr DWORD kVersion = 2;
constexpr int kPixelSizes[CFunckeyGE::kSizeCount] = {8, 12, 16, 24, 32};
constexpr quint32 kDefaultSize = 2;
constexpr quint32 kKeypadOutlineColorRef = 0x00FF0000;

// Descriptor first word: size in units, action code, key code (6 bits),
// reverse, immediate, keep level.
constexpr quint32 kActionShift = 8;
constexpr quint32 kKeyCodeShift = 16;
constexpr quint32 kKeyCodeMask = 0x3F;
constexpr quint32 kReverseBit = 1u << 22;
constexpr quint32 kImmediateBit = 1u << 23;
constexpr quint32 kKeepLevelBit = 1u << 24;
constexpr quint32 kBitActionBase = 16;
constexpr quint32 kWordActionBase = 32;
// The level record: one unit, the level from bit 10.
constexpr quint32 kLevelShift = 10;

quint32 FirstKeyOfPanelModel()
{
    // Code 0 stands for no key: such an element is drawn as an outline, has no pictures and takes
    // no focus.
    return g_CurrentHardware.m_Keys.isEmpty() ? 0 : quint32(g_CurrentHardware.m_Keys.first().m_Code);
}

QString FunckeyFolder()
{
    return GetAppDir(true) + QStringLiteral("lib/component/funckey/");
}

} // namespace

CFunckeyGE::CFunckeyGE() : m_KeyCode(FirstKeyOfPanelModel())
{
    m_Type = ElementFunctionKey;
    m_Addr.Init(CAddr::Bit, 0);
    RecalcSize();
}

int CFunckeyGE::GetPixelSize() const
{
    // An index outside the table, as from a damaged file, counts as index 2, which is 16 dots.
    return kPixelSizes[m_Size < kSizeCount ? m_Size : kDefaultSize];
}

void CFunckeyGE::SetSize(quint32 a_Size)
{
    m_Size = a_Size;
    RecalcSize();
}

void CFunckeyGE::SetShowHand(quint32 a_Hand)
{
    m_Hand = a_Hand;
    RecalcSize();
}

void CFunckeyGE::RecalcSize()
{
    // A keypad key keeps the size it was given, as no picture dictates one.
    if (IsKeypadKey())
        return;
    m_Height = GetPixelSize();
    // The hand takes a square as large as the key's, so a 16-dot key with a hand is 32 wide.
    m_Width = m_Hand ? 2 * m_Height : m_Height;
}

QString CFunckeyGE::GetKeyPicturePath() const
{
    // Hidden wins over reverse. Key 5, reversed but not hidden, at 16 dots uses FUNCKEY5_1_16.dat.
    const int state = m_Hidden ? 2 : m_Reverse ? 1 : 0;
    return FunckeyFolder() + QStringLiteral("FUNCKEY%1_%2_%3.dat").arg(m_KeyCode).arg(state).arg(GetPixelSize());
}

QString CFunckeyGE::GetHandPicturePath() const
{
    return FunckeyFolder() + QStringLiteral("HAND_%1_%2.dat").arg(m_Reverse ? 1 : 0).arg(GetPixelSize());
}

QString CFunckeyGE::ImageKeyFileName() const
{
    // The state is fixed at 0 here, unlike in GetKeyPicturePath: the record carries reversal as a
    // descriptor bit, so plain and reversed keys can share one compiled picture.
    return QStringLiteral("FUNCKEY%1_0_%2.dat").arg(m_KeyCode).arg(GetPixelSize());
}

QString CFunckeyGE::ImageHandFileName() const
{
    return m_Hand ? QStringLiteral("HAND_0_%1.dat").arg(GetPixelSize()) : QString();
}

quint32 CFunckeyGE::GetFocusNumber() const
{
    if (!IsKeypadKey() && m_KeyCode == 0)
        return kNoFocus;
    // A key that can take the focus but has no number yet gets 1.
    return m_FocusNumber == kNoFocus ? 1 : m_FocusNumber;
}

void CFunckeyGE::Serialize(CArchive& ar)
{
    CGraphElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_ReservedA << m_ReservedB << m_KeyCode << m_ActionKind << m_Size << m_PasswordLevel
           << m_Hand << m_Hidden << m_KeepLevel;
    } else {
        DWORD version = 0;
        ar >> version >> m_ReservedA >> m_ReservedB >> m_KeyCode >> m_ActionKind >> m_Size >> m_PasswordLevel
            >> m_Hand >> m_Hidden;
        m_KeepLevel = 0;
        // Version 1 files end the key's own fields before this one; reading it there would eat
        // into the address that follows.
        if (version >= 2)
            ar >> m_KeepLevel;
    }
    m_Addr.Serialize(ar);
    m_Jump.Serialize(ar);
    m_BitSet.Serialize(ar);
    m_WordSet.Serialize(ar);
}

CGraphElement* CFunckeyGE::Clone() const
{
    auto* copy = new CFunckeyGE;
    copy->CopyFrom(*this);
    return copy;
}

void CFunckeyGE::CopyFrom(const CGraphElement& a_Source)
{
    CGraphElement::CopyFrom(a_Source);
    const auto* key = dynamic_cast<const CFunckeyGE*>(&a_Source);
    if (!key)
        return;
    m_ReservedA = key->m_ReservedA;
    m_ReservedB = key->m_ReservedB;
    m_KeyCode = key->m_KeyCode;
    m_ActionKind = key->m_ActionKind;
    m_Size = key->m_Size;
    m_PasswordLevel = key->m_PasswordLevel;
    m_Hand = key->m_Hand;
    m_Hidden = key->m_Hidden;
    m_KeepLevel = key->m_KeepLevel;
    m_Addr.CopyFrom(key->m_Addr);
    m_Jump.CopyFrom(key->m_Jump);
    m_BitSet.CopyFrom(key->m_BitSet);
    m_WordSet.CopyFrom(key->m_WordSet);
}

void CFunckeyGE::RevalidateAddresses()
{
    m_Addr.RevalidatePort();
}

void CFunckeyGE::SwapPorts(int a_PortA, int a_PortB)
{
    m_Addr.SwapPort(a_PortA, a_PortB);
}

void CFunckeyGE::Draw(QPainter& a_Painter)
{
    // Size fields loaded from a file or set directly have not passed the setters, so the
    // dimensions are brought up to date before the rectangle is taken.
    RecalcSize();
    const CRect rect = GetDisplayRect();
    if (IsKeypadKey() || m_KeyCode == 0) {
        DrawDottedOutline(a_Painter, rect, kKeypadOutlineColorRef);
    } else if (m_Hand) {
        // The key gets the rounded-down half and the hand the rest: from 10 to 43 the split is 43
        // - 16 = 27, giving 17 dots to the hand and 16 to the key.
        const int split = rect.right - (rect.right - rect.left) / 2;
        DrawBitmapFileInRect(a_Painter, GetHandPicturePath(), CRect(rect.left, rect.top, split, rect.bottom));
        DrawBitmapFileInRect(a_Painter, GetKeyPicturePath(), CRect(split, rect.top, rect.right, rect.bottom));
    } else {
        DrawBitmapFile(a_Painter, GetKeyPicturePath());
    }
    CGraphElement::Draw(a_Painter);
}

bool CFunckeyGE::CompilesAddress() const
{
    // Jumps act on no address, so only bit and word actions put one into the head.
    return !IsKeypadKey() && (m_ActionKind == ActionBit || m_ActionKind == ActionWord);
}

bool CFunckeyGE::HasPictureList() const
{
    return !IsKeypadKey() && m_KeyCode != 0;
}

quint32 CFunckeyGE::ActionCode() const
{
    // The three kinds share one code space: jump types as they are, bit modes from 16, word modes
    // from 32. Jump types and bit modes must each stay below 16 to keep the ranges apart.
    switch (m_ActionKind) {
    case ActionBit:
        return kBitActionBase + m_BitSet.GetMode();
    case ActionWord:
        return kWordActionBase + m_WordSet.GetMode();
    default:
        return m_Jump.GetType();
    }
}

QList<quint32> CFunckeyGE::BuildDescriptor() const
{
    if (IsKeypadKey())
        return {kKeypadDescriptor};
    // The first word is only a placeholder until the end, because its low bits hold the number of
    // words, which depends on the action.
    QList<quint32> words{0};
    if (m_ActionKind == ActionJump && m_Jump.GetType() == CJumpFrame::ToFrame) {
        words << m_Jump.GetFrameNumber();
    } else if (m_ActionKind == ActionWord) {
        const quint32 mode = m_WordSet.GetMode();
        // Word actions differ in length: a plain one has two words with the first, add and
        // subtract have three with the limit, and the repeating or wrapping modes have five with
        // delay and speed.
        words << quint32(m_WordSet.GetValue());
        if (mode == WordAdd || mode == WordSubtract)
            words << quint32(m_WordSet.GetLimit());
        else if (mode == WordIncrement || mode == WordDecrement || mode == WordAddWrap || mode == WordIncrementWrap)
            words << quint32(m_WordSet.GetLimit()) << m_WordSet.GetDelay() << m_WordSet.GetSpeed();
    }
    // One word for key code 5 with bit mode 1 and no flags gives 1 + (17 << 8) + (5 << 16) =
    // 0x00051101.
    quint32 first = quint32(words.size()) | (ActionCode() & 0xFF) << kActionShift
                    | (m_KeyCode & kKeyCodeMask) << kKeyCodeShift;
    if (m_Reverse)
        first |= kReverseBit;
    if (m_WordSet.GetImmediate())
        first |= kImmediateBit;
    if (m_KeepLevel)
        first |= kKeepLevelBit;
    words[0] = first;
    return words;
}

void CFunckeyGE::Compile(CByteArray& a_Image)
{
    RecalcSize();
    const bool hasList = HasPictureList();
    const quint32 listMask = hasList ? kTextListBit : 0;
    // The head leaves a slot for each list named in the mask and returns where the slots are;
    // without pictures the result is not used.
    const QList<quint32> listSlots = CompilesAddress()
                                         ? AppendElementRecordHead(a_Image, *this, {&m_Addr}, kAddrModeWriteOnly, listMask)
                                         : AppendElementRecordHead(a_Image, *this, {}, kAddrModeNone, listMask);
    for (const quint32 word : BuildDescriptor())
        AppendU32LE(a_Image, word);
    // Level 3 gives 1 + (3 << 10) = 0xC01.
    AppendU32LE(a_Image, 1 + (m_PasswordLevel << kLevelShift));
    // The list is appended to the same image, so it has to wait until the record is complete or
    // its bytes would land inside the record. The slot is a position, not a pointer, and stays
    // valid while the image grows.
    if (hasList)
        PatchOffset(a_Image, listSlots.first(), CompileKeyPictureList(a_Image));
}

// One list per key picture and hand picture, shared by every such key: one
// text whose glyphs are the hand (when shown) and the key.
quint32 CFunckeyGE::CompileKeyPictureList(CByteArray& a_Image)
{
    // A hidden key has no picture in the image, and its slot gets offset 0.
    if (m_Hidden)
        return 0;
    // Both file names belong to the key, so a key with a hand does not take over the list of the
    // same key without one.
    const CompileKey key = MakeCompileKey(QStringLiteral("FUNCKEY_IMAGE"), ImageKeyFileName(), ImageHandFileName());
    return CompileStateList(a_Image, key, 1, [&](int) { return CompileKeyPictureText(a_Image); });
}

quint32 CFunckeyGE::CompileKeyPictureText(CByteArray& a_Image)
{
    const CompileKey key =
        MakeCompileKey(QStringLiteral("FUNC_KEY_IMAGE_FILE"), ImageKeyFileName().toUpper(), ImageHandFileName());
    // Looked up before anything is appended, so a text that is already in the image costs no
    // further bytes.
    if (const auto found = CompiledRecordMap().Find(key))
        return *found;
    const quint32 text = quint32(a_Image.GetSize());
    AppendU8(a_Image, kTextRecordKind);
    // Holds the place of the glyph list offset, which is known only once the glyphs are written
    // behind this record. It sits at text + 1, right after the kind byte.
    AppendU32LE(a_Image, 0);
    PatchOffset(a_Image, text + 1, CompileKeyPictureGlyphs(a_Image));
    CompiledRecordMap().Store(key, text);
    return text;
}

quint32 CFunckeyGE::CompileKeyPictureGlyphs(CByteArray& a_Image)
{
    const CompileKey key =
        MakeCompileKey(QStringLiteral("FUNC_KEY_IMAGE_FILE"), ImageKeyFileName().toUpper(), ImageHandFileName());
    QStringList files;
    // The hand goes in first, so it becomes the left glyph, as Draw shows it.
    if (m_Hand)
        files << ImageHandFileName();
    files << ImageKeyFileName();
    // The list has one entry per file, two with a hand and one without, and the callback compiles
    // file i as a character.
    return CompileStateList(a_Image, key, int(files.size()),
                            [&](int i) { return CompileBitmapFileAsChar(a_Image, FunckeyFolder() + files[i]); });
}
