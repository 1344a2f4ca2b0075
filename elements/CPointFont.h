#pragma once

#include <QChar>
#include <QRgb>
#include <QString>

#include <memory>

class CFaceSize;
class CFontFace;
class QImage;

// A font at a point size (in tenths of a point), drawn with FreeType in
// single-colour dots. Sizes convert to pixels at 96 dots per inch, and the
// line's cell is the font's win ascent plus win descent scaled to the size. Glyphs come
// from the font's embedded bitmaps where it has a strike of the size, otherwise
// from its outlines with black-and-white hinting. Fonts of one face at one
// pixel size share the face's size object and its advances, so a font is
// cheap to create and to keep.
class CPointFont
{
public:
    CPointFont();
    CPointFont(const CPointFont&) = delete;
    CPointFont& operator=(const CPointFont&) = delete;
    virtual ~CPointFont();

    // Drops the font held, then takes a_FaceName at a_Tenths tenths of a
    // point. False when the face is not installed or the size is not usable.
    virtual bool Create(int a_Tenths, const QString& a_FaceName);

    bool IsCreated() const { return m_Size != nullptr; }
    int GetPointSize() const { return m_Tenths; }
    int GetPixelsPerEm() const { return m_PixelsPerEm; }
    int GetAscent() const { return m_Ascent; }
    int GetCellHeight() const { return m_Ascent + m_Descent; }

    // Horizontal advance of a character in whole dots; 0 without a font.
    // Each face, pixel size and character is measured once per process.
    int GetAdvance(QChar a_Char) const;

    // Paints the ink dots of a_Char in a_Colour into a_Target, the cell's top
    // left at (a_X, a_Y) and the baseline a_Y + ascent; dots outside the image
    // are dropped. Returns the character's advance.
    int DrawChar(QImage& a_Target, int a_X, int a_Y, QChar a_Char, QRgb a_Colour) const;

private:
    void Release();

    std::shared_ptr<CFontFace> m_Face;
    const CFaceSize* m_Size = nullptr;  // owned by m_Face
    int m_Tenths = 0;
    int m_PixelsPerEm = 0;
    int m_Ascent = 0;
    int m_Descent = 0;
};
