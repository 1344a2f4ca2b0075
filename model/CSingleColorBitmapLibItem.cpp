#include "CSingleColorBitmapLibItem.h"

#include "ByteBuffer.h"
#include "CArchive.h"

IMPLEMENT_SERIAL(CSingleColorBitmapLibItem, CObject, 0)

namespace {
constexpr DWORD kBitmapItemVersion = 1;
}

void CSingleColorBitmapLibItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kBitmapItemVersion << m_Id << m_RefCount << m_Width << m_Height;
    } else {
        DWORD version = 0;
        ar >> version >> m_Id >> m_RefCount >> m_Width >> m_Height;
    }
    m_Rows.Serialize(ar);
}

bool CSingleColorBitmapLibItem::IsSame(const CSingleColorBitmapLibItem& a_Other) const
{
    return m_Width == a_Other.m_Width && m_Height == a_Other.m_Height
           && CompareByteArrays(m_Rows, a_Other.m_Rows);
}
