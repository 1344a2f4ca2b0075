#pragma once

#include <QByteArray>
#include <QStringList>

// Reads the full font names (name ID 4) out of the bytes of a TrueType "name" table.
// The table comes from a font file, so every count, length and offset in it is checked
// against the table's size: a record whose string lies outside the table is skipped and
// the record array ends where the table does.
//
// Per record, in table order: a name whose first byte is 0 is skipped (so a UTF-16 name
// beginning below U+0100, such as a Latin name, is not taken); platform 3 / encoding 1
// names are big-endian UTF-16, every other name is 8-bit text up to its first zero byte.
// A name is read from at most its first 254 bytes. Duplicates are kept.
QStringList FullNamesFromNameTable(const QByteArray& a_Table);
