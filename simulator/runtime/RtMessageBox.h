#pragma once

#include "RtElement.h"

// The blinking box in the middle of the LCD that shows the current message:
// an element without a record, always visible and valid.
class CRtMessageBox : public CRtElement {
public:
    using CRtElement::CRtElement;

    // Sizes the box for a text of a_Length characters.
    void Place(int a_Length);
    int Draw() override;
    bool IsValid() const override { return true; }
};
