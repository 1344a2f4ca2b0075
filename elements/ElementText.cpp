/*
 * Measures, shortens and renders one line of text, either with the dot fonts or with a face from
 * CFontSizeCache. The size helpers turn a size index into the height and the font choice that an
 * ElementTextFont holds. Its methods branch on builtin alone, so builtin may be set just for the
 * heights DotFontIndex knows: 8, 12 and 16.
 */
#include "ElementText.h"

#include "CFontSizeCache.h"
#include "CPointFont.h"
#include "ColorRef.h"
#include "DotFont.h"
#include "FontText.h"

#include <QPainter>

namespace {

constexpr int kPixelHeights[kTextSizeCount] = {8, 12, 16, 24, 32};
constexpr quint32 kLargestBuiltinSize = 2;

} // namespace

int TextPixelHeight(quint32 a_SizeIndex)
{
    return kPixelHeights[a_SizeIndex < kTextSizeCount ? a_SizeIndex : kDefaultTextSize];
}

bool TextSizeHasBuiltinFont(quint32 a_SizeIndex)
{
    return a_SizeIndex <= kLargestBuiltinSize;
}

bool TextUsesBuiltinFont(quint32 a_SizeIndex, quint32 a_UseBuiltin)
{
    return a_SizeIndex == 0 || (TextSizeHasBuiltinFont(a_SizeIndex) && a_UseBuiltin);
}

int ElementTextFont::TextWidth(const QString& a_Text) const
{
    if (builtin)
        return DotFontWidth(DotFontIndex(pixelHeight)) * int(a_Text.size());
    if (a_Text.isEmpty())
        return 0;  // most of a dynamic text's 256 states
    const CPointFont* font = CFontSizeCache::ForHeight(faceName, pixelHeight);
    return font ? GetTextExtentInFont(*font, a_Text).width() : 0;
}

bool ElementTextFont::TruncateToWidth(QString& a_Text, int a_Width) const
{
    bool cut = false;
    // Measured anew after each cut, as advances can differ by character; the test for an empty
    // text ends the loop even when a_Width is negative.
    while (!a_Text.isEmpty() && TextWidth(a_Text) > a_Width) {
        a_Text.chop(1);
        cut = true;
    }
    return cut;
}

QImage ElementTextFont::Render(QSize a_Size, int a_X, const QString& a_Text, bool a_Reverse) const
{
    const QRgb background = RgbFromColorRef(kLcdBackgroundColorRef);
    QRgb ink = RgbFromColorRef(kLcdInkColorRef);
    QImage dots(a_Size, QImage::Format_RGB32);
    dots.fill(background);
    if (a_Reverse) {
        // The temporary painter ends with this statement, before another one opens on the same
        // image; Qt allows one active painter per image.
        QPainter(&dots).fillRect(QRect(a_X, 0, TextWidth(a_Text), a_Size.height()), QColor(ink));
        ink = background;
    }
    if (builtin) {
        QPainter painter(&dots);
        DrawDotFontText(painter, dots.rect().adjusted(a_X, 0, 0, 0), a_Text, QColor(ink), DotFontIndex(pixelHeight));
    } else if (const CPointFont* font = CFontSizeCache::ForHeight(faceName, pixelHeight)) {
        DrawTextInFont(dots, QPoint(a_X, 0), a_Text, *font, ink);
    }
    return dots;
}
