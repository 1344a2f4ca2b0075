// An independent oracle on purpose: its layout constants are its own, never ImageLayout.h or ByteBuffer.h.
#include "ImageWalker.h"

#include <QHash>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr quint32 kHeaderSize = 24;
// Seven section offsets of 4 bytes each.
constexpr quint32 kTableSize = 28;
constexpr quint32 kSectionCount = 7;
// Three units of 4 bytes, which is why CheckAddrRecords expects each record to start with 3.
constexpr quint32 kAddrRecordSize = 12;
constexpr quint32 kPortRecordSize = 36;
constexpr quint32 kSysParamSize = 56;
constexpr quint32 kChannelSize = 24;
constexpr quint32 kEventRecordSize = 32;
constexpr quint32 kTransferRecordSize = 48;

// The first byte of a resource record, telling bitmaps, texts and glyphs apart.
enum Kind : quint8 { KindBitmap = 1, KindText = 6, KindGlyph = 7 };
// The types stored in a frame's type table. They decide how CheckTail reads the end of an element.
enum ElementType : quint16 {
    Lamp = 0, FunctionKey = 1, StaticText = 2, DynamicText = 3, Register = 4, Bar = 5, Trend = 6, Picture = 7,
    Ascii = 9, EventList = 10,
};

// What an offset list holds.
enum class ListOf { Bitmaps, Texts, Glyphs };

// A half-open span of image bytes, so an empty run exactly at the end still fits. Holds takes
// 64-bit values so that a large offset plus its count cannot wrap: 0xFFFFFFF0 + 0x20 stays above
// the end instead of becoming 0x10.
struct Range
{
    quint32 m_Begin = 0;
    quint32 m_End = 0;
    bool Holds(quint64 a_Offset, quint64 a_Count) const
    {
        return a_Offset >= m_Begin && a_Offset + a_Count <= m_End;
    }
};

// Reads an image from its header down to single glyphs, collecting what it finds and each broken
// rule in one ImageWalk. Control runs from the header to the section table, then section by
// section, following offsets to frames, elements, lists, texts and glyphs. m_Section bounds what
// Need accepts and must be set before a section is walked. Most faults are recorded and the walk
// goes on; a branch is dropped only where its size or position can no longer be relied on.
class Walker
{
public:
    explicit Walker(const QByteArray& a_Image) : m_Image(a_Image) {}

    ImageWalk Run()
    {
        // Only an image too small for header and table stops here. Other header faults still let
        // the table be read, but then WalkSections does nothing.
        if (CheckHeader()) {
            ReadTable();
            WalkSections();
        }
        // Moves the result out, so a Walker serves for one run.
        return std::move(m_Walk);
    }

private:
    quint32 Size() const { return quint32(m_Image.size()); }
    // These readers do not compare offsets with the section; callers establish the range with Need
    // or CheckTarget first.
    quint8 U8(quint32 a_Offset) const { return quint8(m_Image.at(a_Offset)); }
    quint16 U16(quint32 a_Offset) const { return quint16(U8(a_Offset) | U8(a_Offset + 1) << 8); }
    // The upper half is widened to unsigned before the shift, so a set top bit does not land in a
    // signed int. Bytes 78 56 34 12 read as 0x12345678.
    quint32 U32(quint32 a_Offset) const { return quint32(U16(a_Offset)) | quint32(U16(a_Offset + 2)) << 16; }

    // Always returns false, so a check can record its message and give up in one return statement.
    bool Fail(const QString& a_What)
    {
        m_Walk.m_Errors.append(a_What);
        return false;
    }

    // a_Count bytes at a_Offset lie inside the section being walked.
    bool Need(quint64 a_Offset, quint64 a_Count, const QString& a_What)
    {
        if (m_Section.Holds(a_Offset, a_Count))
            return true;
        return Fail(QStringLiteral("%1 at %2 (%3 bytes) leaves its section [%4, %5)")
                        .arg(a_What).arg(a_Offset).arg(a_Count).arg(m_Section.m_Begin).arg(m_Section.m_End));
    }

    bool CheckHeader()
    {
        if (Size() < kHeaderSize + kTableSize)
            return Fail(QStringLiteral("image of %1 bytes has no room for header and table").arg(Size()));
        // The length is passed because the magic includes its terminating zero, at which a plain C
        // string would end.
        if (m_Image.left(7) != QByteArray("Ostrel\0", 7))
            Fail(QStringLiteral("bad magic"));
        if (U32(8) != 1)
            Fail(QStringLiteral("version %1").arg(U32(8)));
        if (U32(12) != Size())
            Fail(QStringLiteral("header size %1, image %2 bytes").arg(U32(12)).arg(Size()));
        // Adds up the single bytes behind the header, modulo 2^32. Leaving out the header keeps
        // the stored sum from counting itself.
        quint32 sum = 0;
        for (quint32 i = kHeaderSize; i < Size(); ++i)
            sum += U8(i);
        if (U32(16) != sum)
            Fail(QStringLiteral("header sum %1, bytes add up to %2").arg(U32(16)).arg(sum));
        if (U32(20) != kHeaderSize)
            Fail(QStringLiteral("section table at %1").arg(U32(20)));
        return true;
    }

    // Collects the section offsets, where 0 marks an absent section. The others must lie at 52 or
    // above, inside the image, on a 4-byte boundary and in strictly ascending order; SectionRange
    // relies on that order to find where a section ends.
    void ReadTable()
    {
        quint32 previous = 0;
        for (quint32 i = 0; i < kSectionCount; ++i) {
            const quint32 offset = U32(kHeaderSize + 4 * i);
            m_Walk.m_Sections[i] = offset;
            if (offset == 0)
                continue;
            if (offset < kHeaderSize + kTableSize || offset >= Size() || offset % 4 != 0 || offset <= previous)
                Fail(QStringLiteral("section %1 at %2").arg(i).arg(offset));
            // Skipped for absent sections, so the order is checked between neighbours that are
            // present.
            previous = offset;
        }
        if (m_Walk.m_Sections[2] != 0)
            Fail(QStringLiteral("section 2 is not empty"));
    }

    // A section reaches to the next one that is present, or to the end of the image. With offsets
    // 52, 0, 0, 200, section 0 is [52, 200).
    Range SectionRange(quint32 a_Index) const
    {
        quint32 end = Size();
        for (quint32 j = a_Index + 1; j < kSectionCount; ++j) {
            if (m_Walk.m_Sections[j] != 0) {
                end = m_Walk.m_Sections[j];
                break;
            }
        }
        return {m_Walk.m_Sections[a_Index], end};
    }

    void WalkSections()
    {
        if (!m_Walk.m_Errors.isEmpty())
            return;  // offsets from a broken table lead nowhere useful
        for (quint32 i = 0; i < kSectionCount; ++i) {
            if (m_Walk.m_Sections[i] == 0)
                continue;
            // Must come before WalkSection, because Need measures against this range.
            m_Section = SectionRange(i);
            WalkSection(i, m_Section.m_Begin);
        }
    }

    void WalkSection(quint32 a_Index, quint32 a_Begin)
    {
        switch (a_Index) {
        case 0: WalkSysParam(a_Begin); break;
        case 1: WalkPorts(a_Begin); break;
        case 3: WalkFrames(a_Begin); break;
        case 4: WalkChannels(a_Begin); break;
        case 5: WalkEvents(a_Begin); break;
        case 6: WalkTransfers(a_Begin); break;
        default: break;
        }
    }

    // ---------------------------------------------------------- records

    bool CheckAddrRecords(quint32 a_Offset, quint32 a_Count, const QString& a_Owner)
    {
        // Only a run that leaves the section returns false. A wrong size byte is recorded but does
        // not stop the caller, since the stride is fixed at 12 bytes.
        if (!Need(a_Offset, quint64(a_Count) * kAddrRecordSize, a_Owner + QStringLiteral(" addresses")))
            return false;
        for (quint32 i = 0; i < a_Count; ++i) {
            if (U8(a_Offset + i * kAddrRecordSize) != 3)
                Fail(QStringLiteral("%1 address %2 does not start with its size 3").arg(a_Owner).arg(i));
        }
        return true;
    }

    // A non-zero offset held at a_Holder must point into the section.
    bool CheckTarget(quint32 a_Target, quint32 a_Holder, quint32 a_Count, const QString& a_What)
    {
        // An offset of 0 fails here, as sections begin at 52 or later. Callers for whom 0 means
        // "none" have to test for it first.
        return Need(a_Target, a_Count, QStringLiteral("%1 (offset held at %2)").arg(a_What).arg(a_Holder));
    }

    void WalkBitmap(quint32 a_Offset, quint32 a_Holder)
    {
        // A shared bitmap is checked once. One that fails is never inserted, so it is reported
        // again for each further holder.
        if (m_Walk.m_Bitmaps.contains(a_Offset) || !CheckTarget(a_Offset, a_Holder, 5, QStringLiteral("bitmap")))
            return;
        if (U8(a_Offset) != KindBitmap) {
            Fail(QStringLiteral("record at %1 is of kind %2, a bitmap was expected").arg(a_Offset).arg(U8(a_Offset)));
            return;
        }
        const quint32 width = U16(a_Offset + 1);
        const quint32 height = U16(a_Offset + 3);
        // Rows are padded to whole bytes: a 12 x 12 bitmap needs 12 rows of 2 bytes, 24 bytes
        // behind the 5-byte head.
        if (Need(a_Offset + 5, quint64(height) * ((width + 7) / 8), QStringLiteral("bitmap rows")))
            m_Walk.m_Bitmaps.insert(a_Offset);
    }

    void WalkGlyph(quint32 a_Offset, quint32 a_Holder)
    {
        if (m_Walk.m_Glyphs.contains(a_Offset) || !CheckTarget(a_Offset, a_Holder, 3, QStringLiteral("glyph")))
            return;
        if (U8(a_Offset) != KindGlyph) {
            Fail(QStringLiteral("record at %1 is of kind %2, a glyph was expected").arg(a_Offset).arg(U8(a_Offset)));
            return;
        }
        // Width and height are one byte each here, not two as in a bitmap, so the rows start at
        // offset 3. A 6 x 12 glyph takes 3 + 12 bytes in all.
        const quint32 width = U8(a_Offset + 1);
        const quint32 height = U8(a_Offset + 2);
        if (Need(a_Offset + 3, quint64(height) * ((width + 7) / 8), QStringLiteral("glyph rows")))
            m_Walk.m_Glyphs.insert(a_Offset);
    }

    void WalkText(quint32 a_Offset, quint32 a_Holder)
    {
        if (m_Walk.m_Texts.contains(a_Offset) || !CheckTarget(a_Offset, a_Holder, 5, QStringLiteral("text")))
            return;
        if (U8(a_Offset) != KindText) {
            Fail(QStringLiteral("record at %1 is of kind %2, a text was expected").arg(a_Offset).arg(U8(a_Offset)));
            return;
        }
        // Recorded before the glyph list is followed, so a text with a broken list still counts as
        // a text and is not visited twice.
        m_Walk.m_Texts.insert(a_Offset);
        const quint32 glyphs = U32(a_Offset + 1);
        if (glyphs == 0)
            Fail(QStringLiteral("text at %1 has no glyph list").arg(a_Offset));
        else
            WalkList(glyphs, a_Offset + 1, ListOf::Glyphs);
    }

    void WalkList(quint32 a_Offset, quint32 a_Holder, ListOf a_Of)
    {
        // The first owner fixes what a list holds. Later owners only have their expectation
        // compared with that, because the entries were already followed.
        if (const auto seen = m_ListKinds.constFind(a_Offset); seen != m_ListKinds.constEnd()) {
            if (*seen != a_Of)
                Fail(QStringLiteral("list at %1 is shared by owners expecting different records").arg(a_Offset));
            return;
        }
        if (!CheckTarget(a_Offset, a_Holder, 1, QStringLiteral("list")))
            return;
        // Remembered before the entries are checked, so a list that runs out of its section is
        // reported once. m_Lists takes it only when all its entries fit.
        m_ListKinds.insert(a_Offset, a_Of);
        const quint32 count = U8(a_Offset);
        if (!Need(a_Offset + 1, 4ull * count, QStringLiteral("list entries")))
            return;
        m_Walk.m_Lists.insert(a_Offset);
        for (quint32 i = 0; i < count; ++i) {
            const quint32 slot = a_Offset + 1 + 4 * i;
            const quint32 target = U32(slot);
            if (target == 0)
                continue;  // a resource that could not be made
            switch (a_Of) {
            case ListOf::Bitmaps: WalkBitmap(target, slot); break;
            case ListOf::Texts: WalkText(target, slot); break;
            case ListOf::Glyphs: WalkGlyph(target, slot); break;
            }
        }
    }

    // ---------------------------------------------------------- sections

    void WalkSysParam(quint32 a_Begin)
    {
        if (!Need(a_Begin, kSysParamSize, QStringLiteral("system parameters")))
            return;
        // The control block is optional; 0 means there is none. Its one or two address records
        // start 4 bytes in, behind the count.
        const quint32 control = U32(a_Begin + 48);
        if (control == 0)
            return;
        if (!CheckTarget(control, a_Begin + 48, 4, QStringLiteral("control block")))
            return;
        const quint32 count = U8(control);
        if (count < 1 || count > 2)
            Fail(QStringLiteral("control block with %1 registers").arg(count));
        else
            CheckAddrRecords(control + 4, count, QStringLiteral("control block"));
    }

    // u32 count and count u32 offsets; gives the offsets.
    QList<quint32> ReadOffsetTable(quint32 a_Begin, const QString& a_What)
    {
        // Stays empty when the count or the offsets do not fit, so callers then simply loop over
        // nothing.
        QList<quint32> offsets;
        if (!Need(a_Begin, 4, a_What + QStringLiteral(" count")))
            return offsets;
        const quint32 count = U32(a_Begin);
        // The product is taken in 64 bits: a count of 0x40000000 would otherwise multiply to 0 and
        // pass.
        if (!Need(a_Begin + 4, 4ull * count, a_What + QStringLiteral(" offsets")))
            return offsets;
        for (quint32 i = 0; i < count; ++i)
            offsets.append(U32(a_Begin + 4 + 4 * i));
        return offsets;
    }

    void WalkPorts(quint32 a_Begin)
    {
        const QList<quint32> ports = ReadOffsetTable(a_Begin, QStringLiteral("ports"));
        if (ports.size() > 4)
            Fail(QStringLiteral("%1 port records").arg(ports.size()));
        for (qsizetype i = 0; i < ports.size(); ++i) {
            if (ports[i] == 0)
                continue;  // a used port that wrote no record
            CheckTarget(ports[i], a_Begin + 4 + 4 * quint32(i), kPortRecordSize, QStringLiteral("port record"));
        }
    }

    void WalkFrames(quint32 a_Begin)
    {
        const QList<quint32> frames = ReadOffsetTable(a_Begin, QStringLiteral("frames"));
        // Signed and starting at -1 so that frame number 0 is accepted first. The comparison below
        // rejects equal numbers too, so duplicates are caught.
        qint32 previousNumber = -1;
        for (qsizetype i = 0; i < frames.size(); ++i) {
            const quint32 slot = a_Begin + 4 + 4 * quint32(i);
            if (frames[i] == 0) {
                Fail(QStringLiteral("frame %1 has no record").arg(i));
                continue;
            }
            WalkedFrame frame;
            if (!WalkFrame(frames[i], slot, frame))
                continue;
            if (qint32(frame.m_Number) <= previousNumber)
                Fail(QStringLiteral("frame %1 is not in ascending frame-number order").arg(frame.m_Number));
            previousNumber = frame.m_Number;
            m_Walk.m_Frames.append(frame);
        }
    }

    // Behind the 20-byte head lie the element offsets (4 bytes each), the element types (2 bytes
    // each) and the focus list. With three elements they start at +20, +32 and +38. False means
    // the head or the tables are unusable; a broken element is merely left out of the frame, with
    // its error recorded.
    bool WalkFrame(quint32 a_Offset, quint32 a_Holder, WalkedFrame& a_Frame)
    {
        if (!CheckTarget(a_Offset, a_Holder, 20, QStringLiteral("frame header")))
            return false;
        if (U32(a_Offset) != 4)
            return Fail(QStringLiteral("frame header at %1 has size %2").arg(a_Offset).arg(U32(a_Offset)));
        a_Frame.m_Offset = a_Offset;
        a_Frame.m_Number = U16(a_Offset + 8);
        const quint32 count = U16(a_Offset + 18);
        const quint32 offsets = a_Offset + 20;
        const quint32 types = offsets + 4 * count;
        const quint32 focus = types + 2 * count;
        if (!Need(offsets, 6ull * count, QStringLiteral("frame element tables")))
            return false;
        CheckFocusList(focus, count);
        for (quint32 i = 0; i < count; ++i) {
            WalkedElement element;
            element.m_Offset = U32(offsets + 4 * i);
            element.m_Type = U16(types + 2 * i);
            if (element.m_Offset % 4 != 0)
                Fail(QStringLiteral("element at %1 is not 4-byte aligned").arg(element.m_Offset));
            if (WalkElement(element, offsets + 4 * i))
                a_Frame.m_Elements.append(element);
        }
        return true;
    }

    // Entries are 2-byte element indexes ended by 0xFFFF, at most one per element. With two
    // elements, 1, 0, 0xFFFF passes, while a third index before the end mark fails. That limit,
    // together with Need, ends the loop when the mark is missing.
    void CheckFocusList(quint32 a_Offset, quint32 a_Count)
    {
        for (quint32 i = 0;; ++i) {
            if (!Need(a_Offset + 2 * i, 2, QStringLiteral("focus list")))
                return;
            const quint16 entry = U16(a_Offset + 2 * i);
            if (entry == 0xFFFF)
                return;
            if (entry >= a_Count || i >= a_Count) {
                Fail(QStringLiteral("focus list entry %1 of a frame with %2 elements").arg(entry).arg(a_Count));
                return;
            }
        }
    }

    // Steps a cursor over the parts of varying length: an 8-byte head, 12 bytes per address, the
    // list mask, and one offset per mask bit. The tail begins where the cursor stops; without
    // addresses and with one list that is 8 + 0 + 4 + 4 = 16 bytes in.
    bool WalkElement(WalkedElement& a_Element, quint32 a_Holder)
    {
        const quint32 at = a_Element.m_Offset;
        if (!CheckTarget(at, a_Holder, 8, QStringLiteral("element head")))
            return false;
        const quint32 addresses = U8(at + 4);
        if (addresses > 2)
            return Fail(QStringLiteral("element at %1 has %2 addresses").arg(at).arg(addresses));
        if (!CheckAddrRecords(at + 8, addresses, QStringLiteral("element at %1").arg(at)))
            return false;
        quint32 cursor = at + 8 + kAddrRecordSize * addresses;
        if (!Need(cursor, 4, QStringLiteral("element list mask")))
            return false;
        a_Element.m_ListMask = U32(cursor);
        cursor += 4;
        // Only bit 0 (bitmaps) and bit 2 (texts) are known. With another bit set the number of
        // offsets is unclear, and so is the start of the tail.
        if (a_Element.m_ListMask & ~0x5u)
            return Fail(QStringLiteral("element at %1 has list mask %2").arg(at).arg(a_Element.m_ListMask));
        // The bitmap list offset precedes the text list offset when both are present.
        for (const quint32 bit : {0u, 2u}) {
            if (!(a_Element.m_ListMask & (1u << bit)))
                continue;
            if (!Need(cursor, 4, QStringLiteral("element list offset")))
                return false;
            const quint32 list = U32(cursor);
            // Zero offsets are kept as well, so positions in m_Lists still correspond to the set
            // mask bits.
            a_Element.m_Lists.append(list);
            if (list != 0)
                WalkList(list, cursor, bit == 0 ? ListOf::Bitmaps : ListOf::Texts);
            cursor += 4;
        }
        // Faults in the tail are recorded, but the element still counts as walked, since its head
        // and lists could be read.
        CheckTail(a_Element, cursor);
        return true;
    }

    // ---------------------------------------------------------- element tails

    void CheckTail(const WalkedElement& a_Element, quint32 a_Tail)
    {
        // Need comes first in each combined condition, so the bytes are read only when they lie
        // inside the section. Types without a case of their own are accepted without a look at
        // their tail.
        const QString owner = QStringLiteral("element at %1").arg(a_Element.m_Offset);
        switch (a_Element.m_Type) {
        case Lamp:
            // One unit long, with nothing but the low three bits allowed in the attribute byte.
            if (Need(a_Tail, 4, owner + QStringLiteral(" tail")) && (U8(a_Tail) != 1 || (U8(a_Tail + 1) & ~0x07)))
                Fail(owner + QStringLiteral(": bad lamp attribute word"));
            break;
        case StaticText:
            // The reverse flag 0x10 is the only attribute bit accepted, and the upper half of the
            // word must be 0.
            if (Need(a_Tail, 4, owner + QStringLiteral(" tail"))
                && (U8(a_Tail) != 1 || (U8(a_Tail + 1) & ~0x10) || U16(a_Tail + 2) != 0))
                Fail(owner + QStringLiteral(": bad static text attribute word"));
            break;
        case FunctionKey:
            CheckKeyTail(a_Tail, owner);
            break;
        case Trend:
            CheckTrendTail(a_Tail, owner);
            break;
        case Picture:
            if (a_Element.m_ListMask != 1)
                Fail(owner + QStringLiteral(": a picture has one bitmap list"));
            break;
        case DynamicText:
            CheckDynamicTextTail(a_Element, a_Tail, owner);
            break;
        case Register:
            if (Need(a_Tail, 4, owner + QStringLiteral(" format word")))
                CheckRecordSize(a_Tail, {1, 3, 5}, owner);
            break;
        case Bar:
            CheckRecordSize(a_Tail, {3}, owner);
            break;
        case Ascii:
            CheckRecordSize(a_Tail, {1}, owner);
            break;
        case EventList:
            CheckRecordSize(a_Tail, {2}, owner);
            break;
        default:
            break;
        }
    }

    // An ImageRecord at a_Tail whose size (in 4-byte units) is one of a_Sizes
    // and which lies inside the section.
    void CheckRecordSize(quint32 a_Tail, std::initializer_list<quint32> a_Sizes, const QString& a_Owner)
    {
        if (!Need(a_Tail, 1, a_Owner + QStringLiteral(" tail")))
            return;
        // The size byte counts the whole record, itself included: 3 means 12 bytes from a_Tail.
        const quint32 size = U8(a_Tail);
        if (std::find(a_Sizes.begin(), a_Sizes.end(), size) == a_Sizes.end())
            Fail(a_Owner + QStringLiteral(": tail record of %1 units").arg(size));
        else
            Need(a_Tail, 4ull * size, a_Owner + QStringLiteral(" tail"));
    }

    // Attribute word, u16 count of state values, the values; the text list
    // holds one text per value.
    void CheckDynamicTextTail(const WalkedElement& a_Element, quint32 a_Tail, const QString& a_Owner)
    {
        CheckRecordSize(a_Tail, {1}, a_Owner);
        if (!Need(a_Tail + 4, 2, a_Owner + QStringLiteral(" state count")))
            return;
        const quint32 count = U16(a_Tail + 4);
        Need(a_Tail + 6, 2ull * count, a_Owner + QStringLiteral(" state values"));
        // The first byte of a list is its entry count, so it can be compared with the number of
        // states directly. An element without a list, or with offset 0, is not compared.
        if (!a_Element.m_Lists.isEmpty() && a_Element.m_Lists[0] != 0 && U8(a_Element.m_Lists[0]) != count)
            Fail(a_Owner + QStringLiteral(": %1 state values but %2 texts").arg(count).arg(U8(a_Element.m_Lists[0])));
    }

    void CheckKeyTail(quint32 a_Tail, const QString& a_Owner)
    {
        if (!Need(a_Tail, 4, a_Owner + QStringLiteral(" descriptor")))
            return;
        const quint32 size = U8(a_Tail);
        if (size != 1 && size != 2 && size != 3 && size != 5) {
            Fail(a_Owner + QStringLiteral(": descriptor of %1 units").arg(size));
            return;
        }
        // The level record follows the descriptor, whose length varies: a descriptor of 2 units
        // puts it at a_Tail + 8.
        const quint32 level = a_Tail + 4 * size;
        if (Need(level, 4, a_Owner + QStringLiteral(" level record")) && U8(level) != 1)
            Fail(a_Owner + QStringLiteral(": bad level record"));
    }

    void CheckTrendTail(quint32 a_Tail, const QString& a_Owner)
    {
        if (!Need(a_Tail, 16, a_Owner + QStringLiteral(" channel record")))
            return;
        if (U32(a_Tail) != 4)
            Fail(a_Owner + QStringLiteral(": channel record size %1").arg(U32(a_Tail)));
        // The 16 bytes checked above cover the fixed 12 and one curve offset. The actual count may
        // need more, hence the second check before the loop.
        const quint32 curves = U16(a_Tail + 10);
        if (!Need(a_Tail + 12, 4ull * curves, a_Owner + QStringLiteral(" curve offsets")))
            return;
        for (quint32 i = 0; i < curves; ++i) {
            const quint32 slot = a_Tail + 12 + 4 * i;
            // A range record is 12 bytes long and starts with its size of 3 units. Its size byte
            // is read only once the target is known to lie in the section.
            if (CheckTarget(U32(slot), slot, 12, QStringLiteral("trend range record")) && U8(U32(slot)) != 3)
                Fail(a_Owner + QStringLiteral(": bad range record"));
        }
    }

    // ---------------------------------------------------------- sections 4 to 6

    void WalkChannels(quint32 a_Begin)
    {
        const QList<quint32> channels = ReadOffsetTable(a_Begin, QStringLiteral("trend channels"));
        for (qsizetype i = 0; i < channels.size(); ++i) {
            const quint32 slot = a_Begin + 4 + 4 * quint32(i);
            // Unlike in the port table, an offset of 0 is an error here, because CheckTarget
            // rejects it.
            CheckTarget(channels[i], slot, kChannelSize, QStringLiteral("trend channel"));
        }
    }

    void WalkEvents(quint32 a_Begin)
    {
        if (!Need(a_Begin, 12, QStringLiteral("event head")))
            return;
        const quint32 count = U32(a_Begin);
        const quint32 digits = U32(a_Begin + 8);
        // The digit text is required and is followed even when the event count is 0, so its glyphs
        // show up in the walk of a project without events.
        if (digits == 0)
            Fail(QStringLiteral("events without digit glyphs"));
        else
            WalkText(digits, a_Begin + 8);
        if (!Need(a_Begin + 12, 4ull * count, QStringLiteral("event offsets")))
            return;
        for (quint32 i = 0; i < count; ++i) {
            const quint32 slot = a_Begin + 12 + 4 * i;
            const quint32 item = U32(slot);
            if (!CheckTarget(item, slot, kEventRecordSize, QStringLiteral("event record")))
                continue;
            if (item % 4 != 0)
                Fail(QStringLiteral("event record at %1 is not 4-byte aligned").arg(item));
            // The address record fills bytes 16 to 27 of the event, and the text offset takes the
            // last four of its 32. That offset may be 0 for an event without text.
            CheckAddrRecords(item + 16, 1, QStringLiteral("event at %1").arg(item));
            if (const quint32 text = U32(item + 28))
                WalkText(text, item + 28);
        }
    }

    void WalkTransfers(quint32 a_Begin)
    {
        const QList<quint32> items = ReadOffsetTable(a_Begin, QStringLiteral("data transfers"));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const quint32 slot = a_Begin + 4 + 4 * quint32(i);
            if (!CheckTarget(items[i], slot, kTransferRecordSize, QStringLiteral("data transfer")))
                continue;
            if (items[i] % 4 != 0)
                Fail(QStringLiteral("data transfer at %1 is not 4-byte aligned").arg(items[i]));
            // Three address records start behind the first 4 bytes and end at byte 40 of the 48.
            CheckAddrRecords(items[i] + 4, 3, QStringLiteral("data transfer at %1").arg(items[i]));
        }
    }

    // Held by reference, so the image must outlive the walker. WalkImage satisfies this by
    // finishing the run within one expression.
    const QByteArray& m_Image;
    ImageWalk m_Walk;
    Range m_Section;
    // The expected content of each list seen so far, keyed by offset. It also includes lists whose
    // entries did not fit, which m_Walk.m_Lists leaves out.
    QHash<quint32, ListOf> m_ListKinds;
};

} // namespace

ImageWalk WalkImage(const QByteArray& a_Image)
{
    return Walker(a_Image).Run();
}
