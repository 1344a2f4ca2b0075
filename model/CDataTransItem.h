#pragma once

#include "CAddr.h"

class CArchive;

// One data transfer: a block of registers copied from a source to a
// destination address, periodically or when a trigger bit changes.
class CDataTransItem
{
public:
    CDataTransItem();
    virtual ~CDataTransItem() = default;
    CDataTransItem(const CDataTransItem&) = default;
    CDataTransItem& operator=(const CDataTransItem&) = default;

    void Serialize(CArchive& ar);

    // Equal when the three addresses compile to the same records and every
    // setting matches.
    bool IsEqual(const CDataTransItem& a_Other) const;

    quint32 m_Timed = 0;
    quint32 m_TriggerType = 0;
    CAddr m_TriggerAddr;
    CAddr m_SourceAddr;
    CAddr m_DestAddr;
    quint32 m_Period = 10;
    quint16 m_ValidFrame = 0;
    quint16 m_Executions = 1;
    quint16 m_Count = 1;
};
