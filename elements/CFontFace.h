#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <QString>

#include <map>
#include <memory>

class CFaceSize;

// One font file opened by FreeType, shared by every CPointFont drawn from it.
// Faces are opened once per process and kept until it ends; all of this runs
// on the user-interface thread.
class CFontFace
{
public:
    // The face for a stored face name (see ResolveFontFace), or null when no
    // installed font carries the name or the file does not open.
    static std::shared_ptr<CFontFace> ForFaceName(const QString& a_FaceName);

    CFontFace(const CFontFace&) = delete;
    CFontFace& operator=(const CFontFace&) = delete;
    ~CFontFace();

    FT_Face Handle() const { return m_Face; }

    // The line metrics that texts are laid out with: the OS/2 table's win
    // ascent and win descent in font units (0 when the font has no such
    // table), and its units per em.
    int WinAscent() const { return m_WinAscent; }
    int WinDescent() const { return m_WinDescent; }
    int UnitsPerEm() const { return m_Face->units_per_EM; }
    bool HasWinMetrics() const { return m_WinAscent + m_WinDescent > 0 && UnitsPerEm() > 0; }

    // The face's one size object at a_PixelsPerEm, created on first use and
    // kept while the face is open; null when FreeType refuses the size (that
    // too is remembered).
    const CFaceSize* SizeForPixels(int a_PixelsPerEm);

private:
    explicit CFontFace(FT_Face a_Face);

    FT_Face m_Face;
    int m_WinAscent = 0;
    int m_WinDescent = 0;
    std::map<int, std::unique_ptr<CFaceSize>> m_Sizes;
};
