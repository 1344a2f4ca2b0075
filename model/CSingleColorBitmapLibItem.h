#pragma once

#include "CByteArray.h"
#include "CObject.h"

// One picture of the project's picture library: its number, how many
// elements use it in the current save, its size in dots and its 1-bit rows.
class CSingleColorBitmapLibItem : public CObject
{
    DECLARE_SERIAL(CSingleColorBitmapLibItem)

public:
    CSingleColorBitmapLibItem() = default;

    // Reading refuses (CArchiveException) a size that the image's picture
    // record cannot hold (more than 65535 dots a side).
    void Serialize(CArchive& ar) override;
    // Same size and same rows; ids and counts do not matter.
    bool IsSame(const CSingleColorBitmapLibItem& a_Other) const;

    quint32 m_Id = 0;
    quint32 m_RefCount = 0;
    quint32 m_Width = 0;
    quint32 m_Height = 0;
    CByteArray m_Rows;
};
