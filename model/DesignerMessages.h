#pragma once

#include "Types.h"

#include <QtGlobal>

// The designer's private window messages. Model code and the property panels reach the
// view and the main window only through these, always sent (synchronously), never
// posted: the receiver's work is done when the send returns.

using WPARAM = quintptr;
using LPARAM = qintptr;
using LRESULT = qintptr;

inline constexpr UINT kWmUser = 0x0400;
inline constexpr UINT kWmCommand = 0x0111;

enum : UINT {
    UM_SHOW_FRAME_PROPS = kWmUser + 4,     // wParam = frame
    UM_SHOW_ELEMENT_PROPS = kWmUser + 5,   // wParam = element
    UM_PROJECT_LOADED = kWmUser + 6,
    UM_NEW_PROJECT = kWmUser + 7,          // wParam = new project, to the main window
    UM_MOUSE_POS = kWmUser + 8,            // wParam = x, lParam = y in dots, to the main window
    UM_ELEMENT_CHANGED = kWmUser + 9,      // wParam = element
    UM_REFRESH_PROPS = kWmUser + 11,
    UM_REFRESH_POSITION = kWmUser + 12,
    UM_SET_ADDR_WIDTH = kWmUser + 13,      // wParam = width code
    UM_REFRESH_SIZE = kWmUser + 14,
    UM_ELEMENT_RESIZED = kWmUser + 15,     // wParam = width
    UM_SET_ADDR_LENGTH = kWmUser + 16,     // wParam = character count
    UM_ADDR_CHANGED = kWmUser + 17,
    UM_REBUILD_TREE = kWmUser + 18,
};

// Command identifier of the language settings, sent to the main window as a menu command.
inline constexpr UINT ID_LANGUAGE_SETTINGS = 32783;
