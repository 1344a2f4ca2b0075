/*
 * Appends, patches and reads numbers in a byte array. The 32-bit routines are built from the
 * 16-bit ones, so both halves and the bytes within them must follow the same order. The readers
 * advance a cursor that the caller owns, which lets consecutive calls walk through a record.
 */
#include "ByteBuffer.h"

#include "CArchiveException.h"

namespace {

void GrowTo(CByteArray& a_Dest, qsizetype a_Size)
{
    // Never shrinks: a patch inside the array must not cut off the bytes behind it.
    if (a_Size > a_Dest.GetSize())
        a_Dest.SetSize(a_Size);
}

} // namespace

void AppendBytes(CByteArray& a_Dest, QByteArrayView a_Bytes)
{
    a_Dest.Append(a_Bytes.data(), a_Bytes.size());
}

void AppendZeros(CByteArray& a_Dest, qsizetype a_Count)
{
    GrowTo(a_Dest, a_Dest.GetSize() + a_Count);
}

void AlignImageTo4(CByteArray& a_Dest)
{
    // The outer modulo leaves an aligned array alone: size 8 gives (4 - 0) % 4 = 0 bytes, size 10
    // gives 2.
    AppendZeros(a_Dest, (4 - a_Dest.GetSize() % 4) % 4);
}

void AppendU8(CByteArray& a_Dest, BYTE a_Value)
{
    a_Dest.Add(a_Value);
}

void AppendU16LE(CByteArray& a_Dest, WORD a_Value)
{
    a_Dest.Add(static_cast<BYTE>(a_Value));
    a_Dest.Add(static_cast<BYTE>(a_Value >> 8));
}

void AppendU32LE(CByteArray& a_Dest, DWORD a_Value)
{
    AppendU16LE(a_Dest, static_cast<WORD>(a_Value));
    AppendU16LE(a_Dest, static_cast<WORD>(a_Value >> 16));
}

void AppendU16BE(CByteArray& a_Dest, WORD a_Value)
{
    a_Dest.Add(static_cast<BYTE>(a_Value >> 8));
    a_Dest.Add(static_cast<BYTE>(a_Value));
}

void AppendU32BE(CByteArray& a_Dest, DWORD a_Value)
{
    AppendU16BE(a_Dest, static_cast<WORD>(a_Value >> 16));
    AppendU16BE(a_Dest, static_cast<WORD>(a_Value));
}

void PatchU16LE(CByteArray& a_Dest, qsizetype a_Offset, WORD a_Value)
{
    // Patching offset 6 of a 4-byte array first grows it to 8 bytes.
    GrowTo(a_Dest, a_Offset + 2);
    a_Dest.SetAt(a_Offset, static_cast<BYTE>(a_Value));
    a_Dest.SetAt(a_Offset + 1, static_cast<BYTE>(a_Value >> 8));
}

void PatchU32LE(CByteArray& a_Dest, qsizetype a_Offset, DWORD a_Value)
{
    PatchU16LE(a_Dest, a_Offset, static_cast<WORD>(a_Value));
    PatchU16LE(a_Dest, a_Offset + 2, static_cast<WORD>(a_Value >> 16));
}

BYTE ReadU8(const CByteArray& a_Src, qsizetype& a_Cursor)
{
    if (a_Cursor < 0 || a_Cursor >= a_Src.GetSize())
        throw CArchiveException(CArchiveException::endOfFile);
    return a_Src.GetAt(a_Cursor++);
}

WORD ReadU16BE(const CByteArray& a_Src, qsizetype& a_Cursor)
{
    // The high byte is read in its own statement because the operands of | have no fixed order of
    // evaluation. If only one byte is left, the cursor has already passed it when the exception is
    // raised.
    const WORD high = ReadU8(a_Src, a_Cursor);
    return static_cast<WORD>((high << 8) | ReadU8(a_Src, a_Cursor));
}

DWORD ReadU32BE(const CByteArray& a_Src, qsizetype& a_Cursor)
{
    const DWORD high = ReadU16BE(a_Src, a_Cursor);
    return (high << 16) | ReadU16BE(a_Src, a_Cursor);
}

int CompareByteArrays(const CByteArray& a_A, const CByteArray& a_B)
{
    return a_A == a_B ? 1 : 0;
}
