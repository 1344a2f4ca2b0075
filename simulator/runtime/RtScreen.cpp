/*
 * Keeps a screen as two lists over the same entries: one in record order, which owns them, and a
 * focus list that links a subset through a second node. Load appends to both lists without
 * clearing them, so Unload has to run before another Load. Elements are fetched through their
 * entries on each pass, and refresh, painting, events, key matching and hit tests walk the record
 * order. The focus is a node of the focus list and is void once that list is emptied.
 */
#include "RtScreen.h"

#include "RtElementEntry.h"
#include "RtImage.h"
#include "RtRuntime.h"

#include <vector>

CRtScreen::CRtScreen(CRtRuntime& a_Runtime) : CRtWindow(a_Runtime) {}

// Unload reaches into the runtime's element cache, so the runtime must outlive the screen.
CRtScreen::~CRtScreen() { Unload(); }

int CRtScreen::Load(uint32_t a_RecordOffset)
{
    if (!a_RecordOffset)
        return 0;
    CRtImage& image = m_Runtime.Image();
    image.Seek(a_RecordOffset, 0);
    const uint8_t* header = image.NextRecord();
    // The first byte counts units of four bytes: ReadHeader reads up to byte 15, which takes at
    // least 4 units.
    if (!header || header[0] < 4)
        return 0;
    ReadHeader(header);
    uint16_t words[2] = {};
    image.Read(words, sizeof words);
    const uint32_t count = words[1];
    std::vector<uint32_t> offsets(count);
    for (uint32_t& offset : offsets)
        image.Read(&offset, 4);
    for (uint32_t i = 0; i < count; ++i) {
        // The types follow the whole offset table, one word each. Those past kMaxElements are
        // still read, because the focus list starts after the last of them.
        uint16_t type = 0;
        image.Read(&type, 2);
        if (i < kMaxElements)
            m_Elements.AddTail(&(new CRtElementEntry(uint8_t(type & 0x0F), offsets[i]))->m_ElementNode);
    }
    ReadFocusList(count);
    return 1;
}

void CRtScreen::ReadHeader(const uint8_t* a_Header)
{
    // A rectangle that is already valid is kept, so screens opened later do not move the window.
    if (!m_Rect.IsValid())
        m_Rect = {a_Header[4], a_Header[5], a_Header[6], a_Header[7]};
    // Numbers are stored low byte first: bytes 0x2C, 0x01 give frame 300.
    m_Frame = uint32_t(a_Header[8] | a_Header[9] << 8);
    m_Previous = uint32_t(a_Header[12] | a_Header[13] << 8);
    m_Next = uint32_t(a_Header[14] | a_Header[15] << 8);
}

void CRtScreen::ReadFocusList(uint32_t a_Count)
{
    CRtImage& image = m_Runtime.Image();
    for (;;) {
        uint16_t index = 0;
        // The list has no count of its own; the first index that cannot be read or names no entry
        // ends it. With 70 elements in the record only 64 entries exist, so index 66 ends the list
        // too.
        if (image.Read(&index, 2) < 2 || index >= a_Count || index >= m_Elements.Count())
            return;
        CRtListNode* node = m_Elements.Nth(index);
        CRtElementEntry* entry = node->Owner<CRtElementEntry>();
        // An element listed twice keeps its first place.
        if (!entry->m_FocusNode.IsLinked())
            m_FocusList.AddTail(&entry->m_FocusNode);
    }
}

void CRtScreen::Unload()
{
    // The elements hear of the unload while their entries still exist.
    AnnounceEvent(6);
    CRtKeyedTable& cache = m_Runtime.ElementCache();
    while (CRtListNode* node = m_Elements.First()) {
        CRtElementEntry* entry = node->Owner<CRtElementEntry>();
        if (CRtKeyedObject* element = cache.Find(entry->RecordOffset())) {
            // The element leaves the cache before it is deleted, so no lookup can return a
            // dangling pointer. The entry goes last, since both list nodes lie inside it.
            cache.Remove(element);
            delete element;
        }
        m_Elements.Remove(node);
        m_FocusList.Remove(&entry->m_FocusNode);
        delete entry;
    }
    m_Focus = nullptr;
}

int CRtScreen::Refresh()
{
    for (CRtListNode* n = m_Elements.First(); n; n = m_Elements.Next(n))
        if (CRtElement* element = n->Owner<CRtElementEntry>()->GetElement(m_Runtime))
            element->Refresh();
    // This part runs once per opening, after the elements' first refresh; OpenScreen sets the
    // state that asks for it.
    if (Has(kOpening)) {
        AnnounceEvent(7);
        m_Runtime.Port(0).BuildPollBlocks();
        m_Runtime.Port(1).BuildPollBlocks();
        m_Runtime.Gate().Run();
        SetState(kOpening, false);
    }
    return 0;
}

void CRtScreen::Paint(CRtWindowManager& a_Manager)
{
    for (CRtListNode* n = m_Elements.First(); n; n = m_Elements.Next(n))
        if (CRtElement* element = n->Owner<CRtElementEntry>()->GetElement(m_Runtime))
            element->Paint(a_Manager);
}

void CRtScreen::AnnounceEvent(int a_Kind)
{
    for (CRtListNode* n = m_Elements.First(); n; n = m_Elements.Next(n))
        if (CRtElement* element = n->Owner<CRtElementEntry>()->GetElement(m_Runtime))
            element->ScreenEvent(a_Kind);
}

// The first element in record order that matches wins, and later ones are not asked.
CRtElement* CRtScreen::MatchKey(const RtEvent& a_Event)
{
    for (CRtListNode* n = m_Elements.First(); n; n = m_Elements.Next(n))
        if (CRtElement* element = n->Owner<CRtElementEntry>()->GetElement(m_Runtime))
            if (CRtElement* match = element->MatchKey(a_Event))
                return match;
    return nullptr;
}

CRtElement* CRtScreen::HitTest(const RtRect& a_Rect)
{
    for (CRtListNode* n = m_Elements.First(); n; n = m_Elements.Next(n))
        if (CRtElement* element = n->Owner<CRtElementEntry>()->GetElement(m_Runtime))
            if (CRtElement* hit = element->HitTest(a_Rect))
                return hit;
    return nullptr;
}

CRtElement* CRtScreen::FocusedElement()
{
    return m_Focus ? m_Focus->Owner<CRtElementEntry>()->GetElement(m_Runtime) : nullptr;
}

// Stepping past either end leaves no focus and returns false. With two entries, forward steps give
// first, second, none, then first again.
bool CRtScreen::MoveFocus(int a_Direction)
{
    if (a_Direction == 0)
        m_Focus = nullptr;
    else if (!m_Focus)
        m_Focus = a_Direction == 1 ? m_FocusList.First() : m_FocusList.Last();
    else
        m_Focus = a_Direction == 1 ? m_FocusList.Next(m_Focus) : m_FocusList.Prev(m_Focus);
    return m_Focus != nullptr;
}

bool CRtScreen::IsSpecial() const
{
    const CRtWindowManager& manager = m_Runtime.WindowManager();
    // The base screen counts as ordinary even when its number equals the password or saver screen.
    if (m_Frame == manager.BaseScreen())
        return false;
    const CRtSystem& system = m_Runtime.System();
    return m_Frame == uint32_t(system.PasswordScreen()) || m_Frame == uint32_t(system.SaverScreen())
           || m_Runtime.Alarms().IsAlarmScreenShown();
}

void CRtScreen::NavigateElements(int a_Key)
{
    for (CRtListNode* n = m_Elements.First(); n; n = m_Elements.Next(n))
        if (CRtElement* element = n->Owner<CRtElementEntry>()->GetElement(m_Runtime))
            element->Navigate(a_Key);
}

// While the alarm screen is shown the key goes to the elements as key 2; other special screens
// ignore it, so it cannot leave the password screen or the saver.
void CRtScreen::PreviousScreen()
{
    if (m_Runtime.Alarms().IsAlarmScreenShown())
        NavigateElements(2);
    else if (!IsSpecial())
        m_Runtime.WindowManager().PostJump(kEventJump, m_Previous);
}

void CRtScreen::NextScreen()
{
    if (m_Runtime.Alarms().IsAlarmScreenShown())
        NavigateElements(3);
    else if (!IsSpecial())
        m_Runtime.WindowManager().PostJump(kEventJump, m_Next);
}
