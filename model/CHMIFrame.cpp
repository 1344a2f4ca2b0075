/*
 * Manages one screen and the elements it owns, and compiles them into the panel image. Every
 * element enters through AddElement or the archive; AddElement also gives it a number that is free
 * for its type. List order matters throughout: it is the drawing order, the order of the compiled
 * tables and the meaning of the positions in the focus list.
 */
#include "CHMIFrame.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CWX700Doc.h"
#include "IElementRecordCompiler.h"
#include "ImageLayout.h"
#include "ObListUtils.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(CHMIFrame, CObject, 0)

namespace {

constexpr DWORD kFrameVersion = 1;

} // namespace

// The caller owns the new frame.
CHMIFrame* CHMIFrame::Clone() const
{
    auto* frame = new CHMIFrame;
    frame->CopyFrom(*this);
    return frame;
}

void CHMIFrame::CopyFrom(const CHMIFrame& a_Source)
{
    m_ID = a_Source.m_ID;
    m_Name = a_Source.m_Name;
    m_Desc = a_Source.m_Desc;
    m_Prev = a_Source.m_Prev;
    m_Next = a_Source.m_Next;
    for (CGraphElement* element : a_Source.m_ElementList) {
        if (CGraphElement* clone = element->Clone())
            AddElement(clone);
    }
}

void CHMIFrame::SetID(quint16 a_ID)
{
    m_ID = a_ID;
    m_Name = QStringLiteral("HMI%1").arg(a_ID);
}

int CHMIFrame::AddElement(CGraphElement* a_Element)
{
    if (m_ElementList.Contains(a_Element))
        return 0;
    m_ElementList.AddTail(a_Element);
    // The element is already in the list while its number is sought. A new one still holds
    // kUnnumbered, which is normally beyond the searched range and so blocks no number. Its type
    // must be set beforehand, as both number and name depend on it.
    a_Element->SetID(NextElementNumber(a_Element->GetType()));
    return 1;
}

int CHMIFrame::RemoveElement(CGraphElement* a_Element)
{
    return m_ElementList.Delete(a_Element) ? 1 : 0;
}

quint16 CHMIFrame::NextElementNumber(quint32 a_Type) const
{
    // n elements hold at most n numbers, so one of 0..n is free.
    std::vector<bool> taken(static_cast<size_t>(m_ElementList.GetCount()) + 1);
    // Numbers are counted per type. With numbers 0, 1 and 3 held and a new unnumbered element in
    // the list, five slots are searched and 2 is the result. Larger numbers are skipped, as they
    // cannot fill a slot.
    for (const CGraphElement* element : m_ElementList) {
        if (element->GetType() == a_Type && element->GetID() < taken.size())
            taken[element->GetID()] = true;
    }
    return static_cast<quint16>(std::find(taken.begin(), taken.end(), false) - taken.begin());
}

void CHMIFrame::MoveElementsToHead(const CObList& a_Selection)
{
    MoveItemsToHead(m_ElementList, a_Selection);
}

void CHMIFrame::MoveElementsToTail(const CObList& a_Selection)
{
    MoveItemsToTail(m_ElementList, a_Selection);
}

quint8 CHMIFrame::CountTrends() const
{
    quint8 count = 0;
    for (const CGraphElement* element : m_ElementList) {
        if (element->GetType() == ElementTrend)
            ++count;
    }
    return count;
}

// Next is stored before previous here, while CompileFrame writes previous first. The version is
// read but selects no other layout.
void CHMIFrame::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kFrameVersion << m_Name << m_Desc << m_ID << m_Next << m_Prev;
    } else {
        DWORD version = 0;
        ar >> version >> m_Name >> m_Desc >> m_ID >> m_Next >> m_Prev;
    }
    m_ElementList.Serialize(ar);
}

// Writes list positions, not element numbers, in order of focus number. Elements with focus 5,
// none and 2 at positions 0, 1 and 2 give 2, 0 and then the end mark.
void CHMIFrame::AppendFocusList(CByteArray& a_Image) const
{
    struct Focus { quint32 m_Number; WORD m_Position; };
    std::vector<Focus> focus;
    for (qsizetype i = 0; i < m_ElementList.GetCount(); ++i) {
        const quint32 number = m_ElementList.GetAt(i)->GetFocusNumber();
        if (number != kNoFocus)
            focus.push_back(Focus{number, static_cast<WORD>(i)});
    }
    // A stable sort keeps elements with equal focus numbers in drawing order.
    std::stable_sort(focus.begin(), focus.end(),
                     [](const Focus& a, const Focus& b) { return a.m_Number < b.m_Number; });
    for (const Focus& f : focus)
        AppendU16LE(a_Image, f.m_Position);
    // The list has no count, so the end mark is written even when no element takes focus.
    AppendU16LE(a_Image, kFocusListEnd);
}

void CHMIFrame::CompileFrame(CByteArray& a_Image, IElementRecordCompiler& a_Compiler)
{
    const qsizetype count = m_ElementList.GetCount();
    AppendU32LE(a_Image, kFrameHeaderUnits);
    AppendU8(a_Image, 0);
    AppendU8(a_Image, 0);
    // The screen corners are inclusive bytes, so a width of 256 is written as 255.
    AppendU8(a_Image, static_cast<BYTE>(g_ScreenWidth - 1));
    AppendU8(a_Image, static_cast<BYTE>(g_ScreenHeight - 1));
    AppendU16LE(a_Image, m_ID);
    AppendU16LE(a_Image, 0);
    AppendU16LE(a_Image, m_Prev);
    AppendU16LE(a_Image, m_Next);
    AppendU16LE(a_Image, 0);
    AppendU16LE(a_Image, static_cast<WORD>(count));

    // The record offsets are not known yet, so four zero bytes per element hold their place. The
    // type table and focus list follow, and the loop below fills the offsets in.
    const qsizetype offsetTable = a_Image.GetSize();
    AppendZeros(a_Image, 4 * count);
    for (const CGraphElement* element : m_ElementList)
        AppendU16LE(a_Image, static_cast<WORD>(element->GetType()));
    AppendFocusList(a_Image);

    for (qsizetype i = 0; i < count; ++i) {
        // Alignment must come before the offset is taken; otherwise the table would point at the
        // padding instead of the record. The offset counts from the start of the whole image, not
        // of this frame.
        AlignImageTo4(a_Image);
        PatchU32LE(a_Image, offsetTable + 4 * i, static_cast<DWORD>(a_Image.GetSize()));
        a_Compiler.CompileElement(a_Image, *m_ElementList.GetAt(i));
    }
}
