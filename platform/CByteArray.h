#pragma once

#include "Types.h"

#include <QByteArray>

class CArchive;

// A growable array of bytes. One array holds a whole download image while it
// is compiled; offsets into it are absolute.
class CByteArray
{
public:
    CByteArray() = default;
    explicit CByteArray(const QByteArray& a_Bytes) : m_Bytes(a_Bytes) {}

    qsizetype GetSize() const { return m_Bytes.size(); }
    bool IsEmpty() const { return m_Bytes.isEmpty(); }
    // Growing fills with zero bytes.
    void SetSize(qsizetype a_Size);
    void RemoveAll() { m_Bytes.clear(); }

    BYTE GetAt(qsizetype a_Index) const { return static_cast<BYTE>(m_Bytes.at(a_Index)); }
    void SetAt(qsizetype a_Index, BYTE a_Value) { m_Bytes[a_Index] = static_cast<char>(a_Value); }
    qsizetype Add(BYTE a_Value);
    void Append(const void* a_Data, qsizetype a_Count);
    void Append(const CByteArray& a_Other) { m_Bytes.append(a_Other.m_Bytes); }

    BYTE* GetData() { return reinterpret_cast<BYTE*>(m_Bytes.data()); }
    const BYTE* GetData() const { return reinterpret_cast<const BYTE*>(m_Bytes.constData()); }

    const QByteArray& Bytes() const { return m_Bytes; }

    bool operator==(const CByteArray& a_Other) const { return m_Bytes == a_Other.m_Bytes; }

    // The count (WORD, or 0xFFFF and a DWORD) and the bytes.
    void Serialize(CArchive& ar);

private:
    QByteArray m_Bytes;
};
