#pragma once

#include "CByteArray.h"
#include "Types.h"

// Byte-array routines of the image compilers. Values appended by AppendBytes
// are copied byte by byte from memory, so numbers land little-endian; the
// big-endian routines serve the picture element's project-file record.

void AppendBytes(CByteArray& a_Dest, const void* a_Src, qsizetype a_Count);
// Appends the same a_Count bytes a_Times times (four zero bytes reserve an
// offset slot).
void AppendBytesRepeated(CByteArray& a_Dest, const void* a_Src, qsizetype a_Count, qsizetype a_Times);
// Overwrites a_Count bytes from a_Offset, growing the array with zero bytes
// when the range reaches past its end.
void WriteBytesAt(CByteArray& a_Dest, qsizetype a_Offset, const void* a_Src, qsizetype a_Count);
// Appends zero bytes until the size is a multiple of 4.
void AlignImageTo4(CByteArray& a_Dest);

void AppendU8(CByteArray& a_Dest, BYTE a_Value);
void AppendU16BE(CByteArray& a_Dest, WORD a_Value);
void AppendU32BE(CByteArray& a_Dest, DWORD a_Value);

// Values at the cursor, which advances past them. Reading past the end of the
// array raises CArchiveException (endOfFile): these routines read records of
// the project file, which a damaged file must not overrun.
BYTE ReadU8(const CByteArray& a_Src, qsizetype& a_Cursor);
WORD ReadU16BE(const CByteArray& a_Src, qsizetype& a_Cursor);
DWORD ReadU32BE(const CByteArray& a_Src, qsizetype& a_Cursor);

// 1 when both arrays have the same size and bytes.
int CompareByteArrays(const CByteArray& a_A, const CByteArray& a_B);
