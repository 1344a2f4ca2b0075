#pragma once

#include "RtElement.h"

#include <vector>

// A text chosen by the low 16 bits of its register: the record's table of
// values gives the state, the text list the state's text, placed left,
// centred or right in the element.
class CRtDynamicText : public CRtElement {
public:
    enum Flag : uint8_t { kFlagInverted = 0x10 };
    // Bits 5-6 of the record's flags.
    enum Align : uint8_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

    using CRtElement::CRtElement;

    int Load(uint32_t a_RecordOffset) override;
    int Draw() override;
    // The index of the first table value equal to the register's low 16
    // bits; -1 without a value, with an empty table or with no match.
    int32_t StateIndex() override;

private:
    // Where a text of a_TextWidth dots starts in the element: negative for a
    // centred or right-aligned text wider than the element.
    int TextX(int a_TextWidth) const;

    uint8_t m_Align = kAlignLeft;
    std::vector<uint16_t> m_Values;
};
