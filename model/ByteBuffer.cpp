#include "ByteBuffer.h"

#include "CArchiveException.h"

#include <cstring>

void AppendBytes(CByteArray& a_Dest, const void* a_Src, qsizetype a_Count)
{
    a_Dest.Append(a_Src, a_Count);
}

void AppendBytesRepeated(CByteArray& a_Dest, const void* a_Src, qsizetype a_Count, qsizetype a_Times)
{
    for (qsizetype i = 0; i < a_Times; ++i)
        a_Dest.Append(a_Src, a_Count);
}

void WriteBytesAt(CByteArray& a_Dest, qsizetype a_Offset, const void* a_Src, qsizetype a_Count)
{
    if (a_Offset + a_Count > a_Dest.GetSize())
        a_Dest.SetSize(a_Offset + a_Count);
    std::memcpy(a_Dest.GetData() + a_Offset, a_Src, static_cast<size_t>(a_Count));
}

void AlignImageTo4(CByteArray& a_Dest)
{
    while (a_Dest.GetSize() % 4 != 0)
        a_Dest.Add(0);
}

void AppendU8(CByteArray& a_Dest, BYTE a_Value)
{
    a_Dest.Add(a_Value);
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

BYTE ReadU8(const CByteArray& a_Src, qsizetype& a_Cursor)
{
    if (a_Cursor < 0 || a_Cursor >= a_Src.GetSize())
        throw CArchiveException(CArchiveException::endOfFile);
    return a_Src.GetAt(a_Cursor++);
}

WORD ReadU16BE(const CByteArray& a_Src, qsizetype& a_Cursor)
{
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
