#pragma once

#include "RtElement.h"

// A fixed text (and bitmap 0 when the record has one).
class CRtStaticText : public CRtElement {
public:
    using CRtElement::CRtElement;

    int Load(uint32_t a_RecordOffset) override;
};
