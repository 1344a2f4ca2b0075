#pragma once

#include <QString>
#include <QStringList>

// Font look-ups of the designer's dialogs, answered from the installed fonts through
// fontconfig and FreeType. Stored Windows face names are listed beside the installed
// family that stands in for them (FontFaceResolver.h).

// Appends the font families that can show texts of a GDI character set, one entry per
// distinct name (case-sensitive), skipping names the list already holds: first the
// Windows faces that the qualifying families stand in for, then the installed families
// themselves, both family by family in name order. The default character set (1) takes
// every font. With a_TrueTypeOnly only scalable outline fonts count. An unknown
// character set adds nothing.
void EnumFontsForCharset(quint8 a_Charset, QStringList& a_List, bool a_TrueTypeOnly);

// Empties the list, then fills it with the full names from the "name" table of the font
// that renders the face (FullNamesFromNameTable); for a vertical face "@X" each name gets
// '@' in front. The list stays empty when the face resolves to no font or the font has
// no readable "name" table.
void GetFontFullNames(const QString& a_Face, QStringList& a_List);
