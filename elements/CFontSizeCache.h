#pragma once

#include <QString>

class CPointFont;

// The fonts texts are drawn in, by face name and pixel height, for the whole
// process: the point size that makes a face that many dots high is searched
// once (GetFontPointSizeForHeight), and the font found is kept and shared by
// every text, glyph and drawing of that face and height. Measure and draw with
// GetTextExtentInFont and DrawTextInFont. All of this runs on the
// user-interface thread.
class CFontSizeCache
{
public:
    // The font of a_FaceName that is a_PixelHeight dots high, or null when the
    // face is not installed or no size gives that height. It lives until the
    // process ends.
    static const CPointFont* ForHeight(const QString& a_FaceName, int a_PixelHeight);
};
