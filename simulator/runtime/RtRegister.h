#pragma once

#include "RtElement.h"
#include "RtValueFormat.h"

#include <string>

// A numeric register field: shows variable 0 through its value format with
// the element's glyph table, and opens the keypad on itself when pressed.
class CRtRegisterElement : public CRtElement {
public:
    using CRtElement::CRtElement;

    int Load(uint32_t a_RecordOffset) override;
    int Refresh() override;
    int Draw() override;
    int Press() override;
    bool AcceptsEntry() const override { return m_Format.AcceptsEntry(); }
    // Drawn even after a failed read.
    bool IsValid() const override { return true; }

    const CRtValueFormat& Format() const { return m_Format; }
    // The text shown for the present value of variable 0.
    std::string ValueText() const;

private:
    // Glyph numbers of the text in the type's character set; characters not
    // in it are dropped.
    std::string MapFormatChars(const std::string& a_Text) const;

    CRtValueFormat m_Format;
    uint32_t m_Access = 0;
};
