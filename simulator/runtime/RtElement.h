#pragma once

#include "RtEvent.h"
#include "RtWindow.h"

#include <array>
#include <memory>

class CRtVariable;

// Base of the runtime display elements, loaded from their element record:
// rectangle, up to two variables and the lists of state bitmaps and texts.
class CRtElement : public CRtWindow {
public:
    explicit CRtElement(CRtRuntime& a_Runtime);
    ~CRtElement() override;

    int Load(uint32_t a_RecordOffset) override;
    int Refresh() override;
    int Draw() override;
    void Paint(CRtWindowManager& a_Manager) override;

    virtual int Press() { return 0; }
    virtual int Release() { return 0; }
    // 7 the screen opened, 6 it is closing.
    virtual void ScreenEvent(int) {}
    virtual bool AcceptsEntry() const { return false; }
    virtual CRtElement* MatchKey(const RtEvent& a_Event);
    virtual CRtElement* HitTest(const RtRect& a_Rect);
    virtual void Navigate(int) {}
    // The value of variable 0 (0 without variables, -1 without a value).
    virtual int32_t StateIndex();
    virtual bool IsValid() const;

    // Frees the variables and clears the fields (shared instances).
    virtual void Reset();

    CRtVariable* Variable(int a_Index) const { return m_Variables[size_t(a_Index)].get(); }
    uint32_t BitmapOfState(int32_t a_State) const;
    uint32_t TextOfState(int32_t a_State) const;

protected:
    void BlinkFocus();
    void DrawFocusMark();

private:
    void LoadVariables(uint32_t a_Count);
    void LoadLists();

    uint16_t m_VariableMask = 0;
    std::array<std::unique_ptr<CRtVariable>, 2> m_Variables;
    uint32_t m_ListMaskOffset = 0;
    std::array<uint32_t, 3> m_Lists{};
};
