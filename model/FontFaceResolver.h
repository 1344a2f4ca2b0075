#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Face names as projects store them are Windows face names ("宋体", "Microsoft Sans
// Serif", ...). They are kept exactly as written and mapped to an installed font only
// when something has to be measured or rendered. This file is the one place where that
// mapping lives: the font lists of the dialogs, the "name" table reader and the glyph
// renderer all resolve faces through it, so they agree on which file draws a face.

// One face inside an installed font file (a .ttc holds several).
struct FontFileLocation
{
    QString m_Path;
    int m_FaceIndex = 0;
};

// The installed family that renders a stored face name: the substitute family of a
// Windows face, the face itself for any other name. A leading '@' (the vertical form
// of a face) is dropped. Names compare without regard to case.
QString SubstituteFamily(const QString& a_Face);

// The Windows face names whose substitute is the given installed family, in the order
// of the alias table; empty when no Windows face maps to it.
QStringList WindowsFacesFor(const QString& a_Family);

// The font file and face index that render a stored face name: the alias table, then
// fontconfig, taking the regular upright face of the family. Empty when no installed
// font has that family; fontconfig's own fallback to some other family is refused, so
// an unknown face is never silently drawn in another font.
std::optional<FontFileLocation> ResolveFontFace(const QString& a_Face);
