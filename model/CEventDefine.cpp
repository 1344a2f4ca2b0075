#include "CEventDefine.h"

#include "CArchive.h"
#include "ItemListArchive.h"
#include "ProjectLangFont.h"

namespace {
constexpr DWORD kEventDefineVersion = 2;
}

CEventDefine::CEventDefine()
{
    SetDefaultSettings();
}

void CEventDefine::SetDefaultSettings()
{
    m_FontSizeIndex = 1;
    m_LangIndex = 0;
    m_FontName = GetProjectLangFont(0);
    m_AlarmFrame = 1;
    m_AutoPopup = 1;
}

void CEventDefine::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kEventDefineVersion;
        SerializeItemList(ar, m_Items);
        ar << m_FontSizeIndex << m_LangIndex << m_FontName << m_AlarmFrame << m_AutoPopup;
        return;
    }
    DWORD version = 0;
    ar >> version;
    SerializeItemList(ar, m_Items);
    if (version < 2) {
        SetDefaultSettings();
        return;
    }
    ar >> m_FontSizeIndex >> m_LangIndex >> m_FontName >> m_AlarmFrame >> m_AutoPopup;
}

void CEventDefine::SwapPorts(int a_PortA, int a_PortB)
{
    for (CEventDefineItem& item : m_Items)
        item.m_Addr.SwapPort(a_PortA, a_PortB);
}

void CEventDefine::RevalidateAddresses()
{
    for (CEventDefineItem& item : m_Items)
        item.m_Addr.RevalidatePort();
}
