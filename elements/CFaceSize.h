#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <QChar>
#include <QHash>

#include <memory>

// One FreeType size object of a face at a pixel size. A face keeps one per
// pixel size for as long as it is open (see CFontFace::SizeForPixels), so
// every font drawn at that size shares it and no font creates or frees a
// FreeType size of its own. It remembers the advance of every character it
// has measured. All of this runs on the user-interface thread.
class CFaceSize
{
public:
    // The face's size at a_PixelsPerEm, or null when FreeType refuses it. The
    // face frees the size when it closes.
    static std::unique_ptr<CFaceSize> Create(FT_Face a_Face, int a_PixelsPerEm);

    CFaceSize(const CFaceSize&) = delete;
    CFaceSize& operator=(const CFaceSize&) = delete;

    int GetPixelsPerEm() const { return m_PixelsPerEm; }
    // The size's own line metrics in whole dots, rounded away from the
    // baseline.
    int GetAscender() const { return m_Ascender; }
    int GetDescender() const { return m_Descender; }

    // Makes this the size the face loads glyphs at; false when FreeType
    // refuses.
    bool Activate() const;
    // Horizontal advance of a character in whole dots, rounded; 0 when the
    // face cannot load it. Measured once per character.
    int GetAdvance(QChar a_Char) const;

    // Glyph loading of every font: one-bit, hinted for black and white.
    static constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;

private:
    CFaceSize(FT_Face a_Face, FT_Size a_Size, int a_PixelsPerEm);

    FT_Face m_Face;
    FT_Size m_Size;
    int m_PixelsPerEm;
    int m_Ascender;
    int m_Descender;
    mutable QHash<char16_t, int> m_Advances;
};
