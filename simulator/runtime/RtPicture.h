#pragma once

#include "RtElement.h"

// A picture: the bitmap of its state, state 0 without a variable. The record
// has no tail, so the base does everything.
class CRtPicture : public CRtElement {
public:
    using CRtElement::CRtElement;
};
