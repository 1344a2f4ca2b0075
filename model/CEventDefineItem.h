#pragma once

#include "CAddr.h"

#include <QString>

class CArchive;

// One event (alarm) definition: the watched register and how it triggers.
class CEventDefineItem
{
public:
    CEventDefineItem();
    virtual ~CEventDefineItem() = default;
    CEventDefineItem(const CEventDefineItem&) = default;
    CEventDefineItem& operator=(const CEventDefineItem&) = default;

    void Serialize(CArchive& ar);
    // Same compiled address, settings and message (case counts).
    bool IsEqual(const CEventDefineItem& a_Other) const;

    quint32 m_Flags = 0;
    qint32 m_Value = 0;
    quint32 m_Range = 0;
    qint32 m_UpperLimit = 0;
    qint32 m_LowerLimit = 0;
    quint32 m_BuzzerSeconds = 0;
    CAddr m_Addr;
    QString m_Message;
};
