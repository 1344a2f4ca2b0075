/*
 * Stores a picture as a version, its id, count and size, then its rows, and tells whether two
 * pictures look the same.
 */
#include "CSingleColorBitmapLibItem.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CArchiveException.h"

IMPLEMENT_SERIAL(CSingleColorBitmapLibItem, CObject, 0)

namespace {
constexpr DWORD kBitmapItemVersion = 1;
// The image's picture record keeps width and height in 16 bits.
constexpr quint32 kMaxSide = 0xFFFF;
}

void CSingleColorBitmapLibItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kBitmapItemVersion << m_Id << m_RefCount << m_Width << m_Height;
    } else {
        DWORD version = 0;
        ar >> version >> m_Id >> m_RefCount >> m_Width >> m_Height;
        // Checked before the rows are read: a side of 65535 passes, 65536 ends the load.
        if (m_Width > kMaxSide || m_Height > kMaxSide)
            throw CArchiveException(CArchiveException::generic, QStringLiteral("picture larger than a record holds"));
    }
    m_Rows.Serialize(ar);
}

bool CSingleColorBitmapLibItem::IsSame(const CSingleColorBitmapLibItem& a_Other) const
{
    // The size must match too, since the same row bytes can describe pictures of different widths.
    return m_Width == a_Other.m_Width && m_Height == a_Other.m_Height
           && CompareByteArrays(m_Rows, a_Other.m_Rows);
}
