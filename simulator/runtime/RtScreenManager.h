#pragma once

#include "RtScreen.h"

// The one screen of the runtime, which opens frames by number.
class CRtScreenManager : public CRtScreen {
public:
    using CRtScreen::CRtScreen;

    // 1 when frame a_Frame was found and opened; the old screen stays otherwise.
    int OpenScreen(uint32_t a_Frame);
};
