#pragma once

#include "CEventDefineItem.h"

#include <QList>
#include <QString>

class CArchive;

// The project's event and alarm definitions with the settings they share.
class CEventDefine
{
public:
    CEventDefine();
    virtual ~CEventDefine() = default;

    void Serialize(CArchive& ar);
    // Appends a copy and gives 1, or gives 0 when an equal item is listed.
    int AddItem(const CEventDefineItem& a_Item);
    // The first item equal to a_Item other than the one at a_Skip, or -1.
    int FindEqual(const CEventDefineItem& a_Item, int a_Skip = -1) const;
    // 8, 12, 16, 24 or 32 dots; an index outside the table (a damaged file)
    // counts as the default 12.
    int GetPixelSize() const;
    void SwapPorts(int a_PortA, int a_PortB);
    void RevalidateAddresses();

    QList<CEventDefineItem> m_Items;
    quint32 m_FontSizeIndex = 1;
    quint32 m_LangIndex = 0;
    QString m_FontName;
    quint32 m_AlarmFrame = 1;
    quint32 m_AutoPopup = 1;

private:
    void SetDefaultSettings();
};
