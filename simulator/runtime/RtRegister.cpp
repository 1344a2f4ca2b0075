/*
 * Shows a variable as formatted text drawn with glyphs and lets the keypad edit it in place. Load
 * takes the format and access word from the image, and Draw turns either the variable's text or
 * the keypad's text into glyph numbers. Press checks access before it opens the keypad under this
 * element's key. That key is how Refresh and Draw later recognise that the edit is theirs.
 */
#include "RtRegister.h"

#include "RtCanvas.h"
#include "RtFuncKey.h"
#include "RtImage.h"
#include "RtImageRecords.h"
#include "RtRuntime.h"
#include "RtVariable.h"

#include <array>
#include <cstring>

namespace {
constexpr uint32_t kFormatRecordSize = 20;
} // namespace

int CRtRegisterElement::Load(uint32_t a_RecordOffset)
{
    if (!CRtElement::Load(a_RecordOffset))
        return 0;
    CRtImage& image = m_Runtime.Image();
    uint8_t record[kFormatRecordSize] = {};
    // These reads carry no offset, so their order has to follow the record: the format first, then
    // the access word.
    const uint32_t size = image.ReadRecord(record, sizeof record);
    m_Format = CRtValueFormat(record, size);
    m_Access = 0;
    image.ReadRecord(&m_Access, sizeof m_Access);
    SetState(kTextInverted, m_Format.IsInverted());
    return 1;
}

std::string CRtRegisterElement::ValueText() const
{
    // Zero-filled, so without a variable the text is that of the value zero.
    std::array<uint8_t, CRtValueFormat::kMaxValueSize> value{};
    if (const CRtVariable* variable = Variable(0))
        variable->Load(value.data(), uint32_t(value.size()));
    std::string text;
    m_Format.Format(value.data(), text);
    return text;
}

std::string CRtRegisterElement::MapFormatChars(const std::string& a_Text) const
{
    const char* set = "*-.0123456789";
    if (m_Format.GetType() == CRtValueFormat::kUnsigned || m_Format.GetType() == CRtValueFormat::kPassword)
        set = "*.0123456789";
    else if (m_Format.GetType() == CRtValueFormat::kHex)
        set = "*0123456789ABCDEF";
    std::string mapped;
    // Glyph numbers are the position in the set plus one: in the hexadecimal set '*' is 1, '0' is
    // 2 and 'A' is 12. Starting at one keeps zero bytes out of the result, which Draw passes on as
    // a C string. A zero character is tested first because strchr would match it to the set's
    // terminator.
    for (const char c : a_Text)
        if (const char* at = c ? std::strchr(set, c) : nullptr)
            mapped.push_back(char(at - set + 1));
    return mapped;
}

int CRtRegisterElement::Refresh()
{
    CRtKeypad& keypad = m_Runtime.Keypad();
    // During an edit the base refresh is bypassed, and redrawing follows changes in the keypad
    // instead of the variable.
    if (!keypad.IsEditing(m_Key))
        return CRtElement::Refresh();
    if (keypad.TakeChanged())
        Invalidate();
    return 0;
}

int CRtRegisterElement::Draw()
{
    if (!m_Target)
        return 0;
    const CRtImageText glyphs = CRtImageText::At(m_Runtime.Image(), TextOfState(0));
    if (!glyphs.IsValid())
        return 0;
    const int glyphWidth = glyphs.Glyph(0).Size().x;
    const CRtKeypad& keypad = m_Runtime.Keypad();
    const bool editing = keypad.IsEditing(m_Key);
    const std::string text = editing ? keypad.DisplayText() : ValueText();
    int x = 0;
    // Only a finished value is aligned; text being edited starts at the left, which the cursor
    // position below relies on. Width 8, five characters and 10-pixel glyphs leave room 30: x is
    // 30 for right and 15 for centre.
    if (!editing && text.size() < m_Format.Width()) {
        const int room = int(m_Format.Width() - text.size()) * glyphWidth;
        if (m_Format.Alignment() == CRtValueFormat::kRight)
            x = room;
        else if (m_Format.Alignment() == CRtValueFormat::kCentre)
            x = room / 2;
    }
    glyphs.Draw(*m_Target, {int16_t(x), 0}, Has(kTextInverted), MapFormatChars(text).c_str());
    // The cursor is one inverted glyph cell, so it has to come after the text is drawn, and it
    // shows in one of the two blink phases.
    if (editing && !keypad.BlinkPhase()) {
        const int at = glyphWidth * int(keypad.CursorPosition());
        m_Target->InvertRect(RtRect::FromSize(int16_t(at), 0, int16_t(glyphWidth), int16_t(m_Rect.Height())));
    }
    return 1;
}

int CRtRegisterElement::Press()
{
    CRtKeypad& keypad = m_Runtime.Keypad();
    if (keypad.IsEditing(m_Key))
        return 0;
    // A refused press leaves its key and access word with the password gate and ends here, without
    // opening the keypad.
    if (!CheckAccess(m_Runtime, m_Access, m_Key)) {
        ArmPasswordGate(m_Runtime, m_Access, m_Key, m_Format.GateFlag());
        return 0;
    }
    const CRtVariable* variable = Variable(0);
    if (!variable)
        return 0;
    keypad.Open(m_Format.Width(), 0, ValueText(), m_Key, m_Format, variable->Address());
    Invalidate();
    return 1;
}
