/*
 * Sets up, saves and compares one register transfer. Its plain settings form a versioned block,
 * and the three addresses follow, each with a version of its own, in the same order for saving and
 * loading.
 */
#include "CDataTransItem.h"

#include "CArchive.h"

namespace {
constexpr DWORD kDataTransItemVersion = 1;
}

CDataTransItem::CDataTransItem()
{
    // The 0 lets a new item start on the current project's lowest used port, or on the panel
    // without one.
    m_TriggerAddr.Init(CAddr::Bit, 0);
    m_SourceAddr.Init(CAddr::Bit, 0);
    m_DestAddr.Init(CAddr::Bit, 0);
}

void CDataTransItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kDataTransItemVersion << m_Timed << m_TriggerType << m_Period << m_ValidFrame << m_Executions
           << m_Count;
    } else {
        DWORD version = 0;
        ar >> version >> m_Timed >> m_TriggerType >> m_Period >> m_ValidFrame >> m_Executions >> m_Count;
    }
    m_TriggerAddr.Serialize(ar);
    m_SourceAddr.Serialize(ar);
    m_DestAddr.Serialize(ar);
}

bool CDataTransItem::IsEqual(const CDataTransItem& a_Other) const
{
    // Comparing built records leaves out fields that do not reach the image, such as m_RegName2.
    return m_TriggerAddr.BuildRecord() == a_Other.m_TriggerAddr.BuildRecord()
        && m_SourceAddr.BuildRecord() == a_Other.m_SourceAddr.BuildRecord()
        && m_DestAddr.BuildRecord() == a_Other.m_DestAddr.BuildRecord() && m_Timed == a_Other.m_Timed
        && m_TriggerType == a_Other.m_TriggerType && m_Period == a_Other.m_Period
        && m_ValidFrame == a_Other.m_ValidFrame && m_Executions == a_Other.m_Executions
        && m_Count == a_Other.m_Count;
}
