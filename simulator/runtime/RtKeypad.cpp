/*
 * Edits a register's value as text, one key press at a time, and sends the parsed bytes to the
 * port of its address. Opening sets up the text, cursor, format and address that the key handlers
 * then share, and a key press is ignored unless the keypad is open. Changes to the text or cursor
 * set a mark that the edited element collects in order to redraw. The cursor runs from 0 to the
 * entry length inclusive, where the last value stands for a full entry and shows at the last
 * place.
 */
#include "RtKeypad.h"

#include "RtRuntime.h"
#include "RtVariable.h"

#include <array>
#include <cstring>

namespace {

// The characters that the up and down keys step through, ending in the
// terminator.
constexpr char kRollSet[] = "0123456789ABCDEF.-";
constexpr int kRollCount = int(sizeof kRollSet);  // 19 with the terminator

constexpr uint32_t kKeyUp = 2, kKeyDown = 3, kKeyLeft = 4, kKeyRight = 5, kKeyCancel = 6, kKeyEnter = 7;
constexpr uint32_t kKeyMinus = 8, kKeyClear = 9, kKeyDigitOne = 10, kKeyDigitZero = 19;

// A BCD address holds four decimal digits per 16 bits.
bool FitsBcd(const CRtAddress& a_Address, const uint8_t* a_Value)
{
    // Bit addresses and those not in BCD have no digit limit here.
    if (!a_Address.IsBcd() || a_Address.IsBit())
        return true;
    if (a_Address.ByteLength() >= 4) {
        uint32_t value = 0;
        std::memcpy(&value, a_Value, 4);
        return value <= 99999999u;
    }
    // The upper bytes must be zero too: 70000 has 4464 in its low 16 bits, which alone would pass
    // as four digits.
    return uint32_t(a_Value[0] | a_Value[1] << 8) <= 9999u && a_Value[2] == 0 && a_Value[3] == 0;
}

} // namespace

void CRtKeypad::Open(uint32_t a_Length, uint32_t a_Cursor, const std::string& a_Text, uint32_t a_ElementKey,
                     const CRtValueFormat& a_Format, const CRtAddress& a_Address)
{
    m_Length = std::min(a_Length, kMaxLength);
    m_Cursor = std::min(a_Cursor, m_Length);
    m_ElementKey = a_ElementKey;
    m_Format = a_Format;
    m_Address = a_Address;
    // A text that starts with an asterisk is a mask rather than a value, so the entry starts empty
    // instead of parsing it.
    m_Text = !a_Text.empty() && a_Text[0] == '*' ? std::string() : a_Text.substr(0, m_Length);
    m_Navigation = false;
    m_BlinkPhase = false;
    // The first character typed replaces the whole old text, unless the cursor is moved first.
    m_Fresh = true;
    m_Changed = true;
}

void CRtKeypad::OpenNavigation(uint32_t a_ElementKey)
{
    m_Length = 1;
    m_Cursor = 0;
    m_ElementKey = a_ElementKey;
    m_Text.clear();
    m_Navigation = true;
    m_Fresh = false;
    m_BlinkPhase = false;
    m_Changed = true;
}

void CRtKeypad::Close()
{
    // The key and the open state are read before the reset, since the redraw event needs both.
    const uint32_t key = m_ElementKey;
    const bool wasOpen = IsOpen();
    m_Length = 0;
    m_Cursor = kClosed;
    m_ElementKey = 0;
    m_Navigation = false;
    if (wasOpen)
        m_Runtime.WindowManager().PostJump(kEventRedraw, key);
}

bool CRtKeypad::IsOpen() const
{
    // The cursor bound keeps out kClosed, which is 255.
    return m_Length >= 1 && m_Length <= kMaxLength && m_Cursor < 128 && m_ElementKey > 0;
}

// Needs a length of at least 1, or the subtraction wraps; the methods here use it while the keypad
// is open.
uint32_t CRtKeypad::CursorPosition() const { return m_Cursor >= m_Length ? m_Length - 1 : m_Cursor; }

std::string CRtKeypad::DisplayText() const
{
    if (!IsOpen())
        return {};
    std::string text = m_Text;
    if (text.size() < CursorPosition())
        text.resize(CursorPosition(), '0');
    if (m_Format.IsPassword()) {
        const size_t at = CursorPosition();
        for (size_t i = 0; i < text.size() && i < m_Length; ++i)
            if (i != at)
                text[i] = '*';
    }
    return text;
}

bool CRtKeypad::TakeChanged()
{
    const bool changed = m_Changed;
    m_Changed = false;
    return changed;
}

void CRtKeypad::Blink()
{
    if (!IsOpen() || !m_Runtime.Ticks().Elapsed(kSlotKeypadBlink, 4))
        return;
    m_BlinkPhase = !m_BlinkPhase;
    m_Changed = true;
}

// The terminator of the roll set matches no case and is refused, so rolling steps over it.
bool CRtKeypad::Accepts(uint32_t a_Position, char a_Char) const
{
    const uint32_t type = m_Format.GetType();
    if (a_Char >= '0' && a_Char <= '9')
        return true;
    if (a_Char == '-')
        return a_Position == 0 &&
               (type == CRtValueFormat::kSigned || type == CRtValueFormat::kFloat || type == CRtValueFormat::kDouble);
    if (a_Char == '.')
        return m_Format.Decimals() > 0;
    if (a_Char >= 'A' && a_Char <= 'F')
        return type == CRtValueFormat::kHex;
    return false;
}

// A cursor standing past the end of the text: the text takes the zeros the
// display shows there, so the value written is the value shown.
void CRtKeypad::PadToCursor()
{
    if (m_Text.size() < CursorPosition())
        m_Text.resize(CursorPosition(), '0');
}

bool CRtKeypad::TypeChar(char a_Char)
{
    // A fresh entry is judged as position 0, because the character will land there once the old
    // text is dropped; a minus is thus accepted wherever the cursor stood.
    if (CursorPosition() >= m_Length || !Accepts(m_Fresh ? 0 : CursorPosition(), a_Char))
        return false;
    if (m_Fresh) {
        m_Text.clear();
        m_Cursor = 0;
        m_Fresh = false;
    }
    const uint32_t at = CursorPosition();
    // In a full text the characters up to the cursor move one place left and the first drops out:
    // with length 4 and the cursor at the end, typing 5 after "1234" gives "2345".
    if (m_Text.size() >= m_Length) {
        for (uint32_t i = 0; i < at; ++i)
            m_Text[i] = m_Text[i + 1];
    }
    PadToCursor();
    if (at < m_Text.size())
        m_Text[at] = a_Char;
    else
        m_Text.push_back(a_Char);
    m_Changed = true;
    // Stopping at the length keeps the next character on the last place, so a full entry goes on
    // scrolling.
    m_Cursor = std::min(m_Cursor + 1, m_Length);
    return true;
}

// Steps through the roll set until the format accepts a character. For an unsigned decimal without
// decimals, up from '9' passes the letters, point, minus and terminator and ends at '0'.
void CRtKeypad::RollChar(int a_Step)
{
    const uint32_t at = CursorPosition();
    char current = at < m_Text.size() ? m_Text[at] : '0';
    if (m_Format.IsPassword() && current == '*')
        current = '0';
    const char* found = static_cast<const char*>(std::memchr(kRollSet, current, kRollCount));
    if (!found)
        return;
    int index = int(found - kRollSet);
    for (int tries = 0; tries < kRollCount; ++tries) {
        // Adding the count keeps the index from going negative when stepping down from 0.
        index = (index + a_Step + kRollCount) % kRollCount;
        if (Accepts(at, kRollSet[index])) {
            PadToCursor();
            if (at < m_Text.size())
                m_Text[at] = kRollSet[index];
            else
                m_Text.push_back(kRollSet[index]);
            m_Changed = true;
            return;
        }
    }
}

// Moves in a ring over 0 to the length. Since the length and the place before it look the same,
// left from the end skips one: with length 4 it goes from 4 to 2, and from 0 back to 4.
void CRtKeypad::MoveCursor(int a_Direction)
{
    m_Fresh = false;
    if (a_Direction < 0)
        m_Cursor = m_Cursor == m_Length ? (m_Length >= 2 ? m_Length - 2 : 0) : m_Cursor == 0 ? m_Length : m_Cursor - 1;
    else
        m_Cursor = m_Cursor >= m_Length ? 0 : m_Cursor + 1;
    m_Changed = true;
}

// A refused entry raises the message and leaves the keypad open with its text. An empty text
// writes nothing but still finishes the entry.
bool CRtKeypad::Accept()
{
    if (!m_Text.empty()) {
        std::array<uint8_t, CRtValueFormat::kMaxValueSize> value{};
        if (!m_Format.Parse(m_Text, value.data()) || !FitsBcd(m_Address, value.data())) {
            m_Runtime.Messages().Raise(kMessageDataInvalid);
            return false;
        }
        CRtVariable variable(m_Address);
        if (m_Address.ByteLength() <= value.size())
            m_Runtime.Port(m_Address.Port()).RequestWrite(variable, value.data());
    }
    CRtWindowManager& manager = m_Runtime.WindowManager();
    if (manager.FocusMode())
        manager.EditNext();
    else
        Close();
    return true;
}

// Up and down count as taken even when no element has the focus; keys other than these and cancel
// are left to the caller.
bool CRtKeypad::HandleNavigation(uint32_t a_Key)
{
    if (a_Key == kKeyCancel) {
        Close();
        return true;
    }
    if (a_Key != kKeyUp && a_Key != kKeyDown)
        return false;
    CRtScreenManager& screen = m_Runtime.Screen();
    if (CRtElement* focused = screen.FocusedElement())
        if (CRtElement* around = screen.HitTest(focused->Rect()))
            around->Navigate(int(a_Key));
    return true;
}

bool CRtKeypad::HandleKey(const RtEvent& a_Event)
{
    if (!IsOpen() || a_Event.code != kEventKeyPress)
        return false;
    const uint32_t key = a_Event.value;
    // Digit keys run 1 to 9 and then 0, so key 10 types '1', 18 types '9' and 19 types '0'.
    if (key >= kKeyDigitOne && key <= kKeyDigitZero) {
        TypeChar(key == kKeyDigitZero ? '0' : char('1' + (key - kKeyDigitOne)));
        return true;
    }
    if (key == kKeyMinus) {
        // One key serves both signs: where a minus is refused, as after the first place, it tries
        // the decimal point.
        if (!TypeChar('-'))
            TypeChar('.');
        return true;
    }
    if (key == kKeyClear) {
        m_Text.clear();
        m_Cursor = 0;
        m_Changed = true;
        return true;
    }
    // Digits, minus and clear were taken above, so navigation mode never passes them on.
    if (m_Navigation)
        return HandleNavigation(key);
    switch (key) {
    case kKeyUp:
        RollChar(1);
        return true;
    case kKeyDown:
        RollChar(-1);
        return true;
    case kKeyLeft:
        MoveCursor(-1);
        return true;
    case kKeyRight:
        MoveCursor(1);
        return true;
    case kKeyCancel:
        Close();
        return true;
    case kKeyEnter:
        Accept();
        return true;
    default:
        return false;
    }
}
