#pragma once

#include "RtElement.h"
#include "RtList.h"

#include <cstdint>

class CRtElementEntry;

// A screen loaded from its frame record: the entries of its elements in
// record order and its focus list.
class CRtScreen : public CRtWindow {
public:
    static constexpr uint32_t kMaxElements = 64;

    explicit CRtScreen(CRtRuntime& a_Runtime);
    ~CRtScreen() override;

    int Load(uint32_t a_RecordOffset) override;
    int Refresh() override;
    void Paint(CRtWindowManager& a_Manager) override;
    void Unload();
    void AnnounceEvent(int a_Kind);
    CRtElement* MatchKey(const RtEvent& a_Event);
    CRtElement* HitTest(const RtRect& a_Rect);
    CRtElement* FocusedElement();
    // Moves the focus (1 forward, other non-zero back, 0 none); whether a
    // focus remains.
    bool MoveFocus(int a_Direction);
    void PreviousScreen();
    void NextScreen();
    bool IsSpecial() const;
    // Gives every element of the screen the arrow key (on the alarm screen).
    void NavigateElements(int a_Key);

    uint32_t FrameNumber() const { return m_Frame; }
    uint32_t PreviousNumber() const { return m_Previous; }
    uint32_t NextNumber() const { return m_Next; }
    const CRtListNode* FocusNode() const { return m_Focus; }
    const CRtList& Elements() const { return m_Elements; }
    const CRtList& FocusList() const { return m_FocusList; }

private:
    void ReadHeader(const uint8_t* a_Header);
    void ReadFocusList(uint32_t a_Count);

    uint32_t m_Frame = 0;
    uint32_t m_Previous = 0;
    uint32_t m_Next = 0;
    CRtList m_Elements;
    CRtList m_FocusList;
    CRtListNode* m_Focus = nullptr;
};
