#pragma once

#include "RtAddress.h"
#include "RtEvent.h"
#include "RtValueFormat.h"

#include <cstdint>
#include <string>

class CRtRuntime;

// The panel's in-place entry: while open it takes every key press first and
// edits the text of the register element being entered, then writes the
// parsed value to the element's address. Its navigation mode, opened by the
// keypad key, passes the up and down keys to the element under the focus.
class CRtKeypad {
public:
    static constexpr uint32_t kMaxLength = 32;
    static constexpr uint8_t kClosed = 255;
    // System message raised for a refused entry.
    static constexpr uint32_t kMessageDataInvalid = 4;

    explicit CRtKeypad(CRtRuntime& a_Runtime) : m_Runtime(a_Runtime) {}

    void Open(uint32_t a_Length, uint32_t a_Cursor, const std::string& a_Text, uint32_t a_ElementKey,
              const CRtValueFormat& a_Format, const CRtAddress& a_Address);
    void OpenNavigation(uint32_t a_ElementKey);
    // Closes without writing and has the edited element redrawn.
    void Close();

    bool IsOpen() const;
    bool IsEditing(uint32_t a_ElementKey) const { return IsOpen() && a_ElementKey == m_ElementKey; }
    bool IsNavigating(uint32_t a_ElementKey) const { return IsEditing(a_ElementKey) && m_Navigation; }
    // The text as shown: padded with "0" up to the cursor, masked for a
    // password format except at the cursor; empty when closed.
    std::string DisplayText() const;
    uint32_t CursorPosition() const;
    bool BlinkPhase() const { return m_BlinkPhase; }
    // Whether the edited element must redraw; clears the mark.
    bool TakeChanged();
    // Once per main step: flips the cursor's blink phase every 4 ticks.
    void Blink();
    // Whether the keypad took the event.
    bool HandleKey(const RtEvent& a_Event);

    const std::string& Text() const { return m_Text; }
    uint32_t Cursor() const { return m_Cursor; }

private:
    bool Accepts(uint32_t a_Position, char a_Char) const;
    bool TypeChar(char a_Char);
    void RollChar(int a_Step);
    void MoveCursor(int a_Direction);
    void PadToCursor();
    bool Accept();
    bool HandleNavigation(uint32_t a_Key);

    CRtRuntime& m_Runtime;
    bool m_Changed = false;
    bool m_BlinkPhase = false;
    bool m_Navigation = false;
    bool m_Fresh = false;
    uint32_t m_Length = 0;
    uint32_t m_Cursor = kClosed;
    uint32_t m_ElementKey = 0;
    CRtValueFormat m_Format;
    CRtAddress m_Address;
    std::string m_Text;
};
