#pragma once

#include "CByteArray.h"
#include "Types.h"

#include <QByteArrayView>

// The byte routines of every writer of the download image and of the project
// file's byte records. Numbers are written one byte at a time by shifting, in
// the order the routine's name gives, so the bytes do not depend on the host.

// Byte sequences (magics, key texts, pixel rows), appended as they stand.
// Numbers go through the routines below, never through this one.
void AppendBytes(CByteArray& a_Dest, QByteArrayView a_Bytes);
// a_Count zero bytes: reserved fields and offset slots patched later.
void AppendZeros(CByteArray& a_Dest, qsizetype a_Count);
// Appends zero bytes until the size is a multiple of 4.
void AlignImageTo4(CByteArray& a_Dest);

void AppendU8(CByteArray& a_Dest, BYTE a_Value);
void AppendU16LE(CByteArray& a_Dest, WORD a_Value);
void AppendU32LE(CByteArray& a_Dest, DWORD a_Value);
// The picture element's project-file record is big-endian.
void AppendU16BE(CByteArray& a_Dest, WORD a_Value);
void AppendU32BE(CByteArray& a_Dest, DWORD a_Value);

// Overwrite the value at a_Offset, growing the array with zero bytes when it
// reaches past the end.
void PatchU16LE(CByteArray& a_Dest, qsizetype a_Offset, WORD a_Value);
void PatchU32LE(CByteArray& a_Dest, qsizetype a_Offset, DWORD a_Value);

// Values at the cursor, which advances past them. Reading past the end of the
// array raises CArchiveException (endOfFile): these routines read records of
// the project file, which a damaged file must not overrun.
BYTE ReadU8(const CByteArray& a_Src, qsizetype& a_Cursor);
WORD ReadU16BE(const CByteArray& a_Src, qsizetype& a_Cursor);
DWORD ReadU32BE(const CByteArray& a_Src, qsizetype& a_Cursor);

// 1 when both arrays have the same size and bytes.
int CompareByteArrays(const CByteArray& a_A, const CByteArray& a_B);
