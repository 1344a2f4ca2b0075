#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as project files store them, COLORREF 0x00BBGGRR: red in the low byte.
constexpr QRgb RgbFromColorRef(quint32 a_ColorRef)
{
    return qRgb(int(a_ColorRef & 0xFF), int((a_ColorRef >> 8) & 0xFF), int((a_ColorRef >> 16) & 0xFF));
}

inline QColor ColorFromColorRef(quint32 a_ColorRef)
{
    return QColor::fromRgb(RgbFromColorRef(a_ColorRef));
}

// The canvas shows the panel's LCD in two colours; an element's reverse flag
// swaps them where its class says so.
constexpr quint32 kLcdBackgroundColorRef = 0x000DBC54;  // RGB(0x54, 0xBC, 0x0D)
constexpr quint32 kLcdInkColorRef = 0x00202020;
// Element name labels, selection and focus frames.
constexpr quint32 kLabelColorRef = 0x0000CCFF;          // RGB(255, 204, 0)
constexpr quint32 kSelectFrameColorRef = 0x00C0C0C0;
constexpr quint32 kFocusFrameColorRef = 0x00800080;
