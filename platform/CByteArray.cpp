/*
 * Grows, fills and archives a byte buffer held in a QByteArray.
 */
#include "CByteArray.h"

#include "CArchive.h"

#include <algorithm>

void CByteArray::SetSize(qsizetype a_Size)
{
    const qsizetype old = m_Bytes.size();
    m_Bytes.resize(a_Size);
    // QByteArray::resize leaves added bytes uninitialized, so growing from 2 to 5 zeroes indexes 2
    // to 4.
    if (a_Size > old)
        std::fill(m_Bytes.begin() + old, m_Bytes.end(), '\0');
}

qsizetype CByteArray::Add(BYTE a_Value)
{
    m_Bytes.append(static_cast<char>(a_Value));
    return m_Bytes.size() - 1;
}

void CByteArray::Append(const void* a_Data, qsizetype a_Count)
{
    m_Bytes.append(static_cast<const char*>(a_Data), a_Count);
}

void CByteArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_Bytes.size()));
        ar.Write(m_Bytes.constData(), m_Bytes.size());
        return;
    }
    // One byte per item: a count beyond the rest of the archive is refused before resize
    // allocates.
    const DWORD count = ar.ReadBoundedCount(1);
    m_Bytes.resize(count);
    ar.ReadExact(m_Bytes.data(), count);
}
