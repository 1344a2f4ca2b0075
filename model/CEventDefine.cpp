/*
 * Keeps the event definitions and the display settings they share, and moves both through one
 * archive. New items pass a duplicate check on their way into the list, while address updates run
 * over the whole list in place. The settings start from one set of defaults, which also fills in
 * for archives that do not carry them.
 */
#include "CEventDefine.h"

#include "CArchive.h"
#include "ItemListArchive.h"
#include "ProjectLangFont.h"

#include <iterator>

namespace {
constexpr DWORD kEventDefineVersion = 2;
constexpr int kPixelSizes[] = {8, 12, 16, 24, 32};
constexpr quint32 kDefaultFontSizeIndex = 1;
}

CEventDefine::CEventDefine()
{
    SetDefaultSettings();
}

void CEventDefine::SetDefaultSettings()
{
    m_FontSizeIndex = kDefaultFontSizeIndex;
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
    // Version 1 data ends after the item list. Reading on would take bytes that belong to whatever
    // follows, so the settings get their defaults instead.
    if (version < 2) {
        SetDefaultSettings();
        return;
    }
    ar >> m_FontSizeIndex >> m_LangIndex >> m_FontName >> m_AlarmFrame >> m_AutoPopup;
}

int CEventDefine::GetPixelSize() const
{
    return kPixelSizes[m_FontSizeIndex < std::size(kPixelSizes) ? m_FontSizeIndex : kDefaultFontSizeIndex];
}

int CEventDefine::AddItem(const CEventDefineItem& a_Item)
{
    if (FindEqual(a_Item) >= 0)
        return 0;
    m_Items.append(a_Item);
    return 1;
}

int CEventDefine::FindEqual(const CEventDefineItem& a_Item, int a_Skip) const
{
    // An edited item can be compared with the others by passing its own index as a_Skip.
    for (int i = 0; i < m_Items.size(); ++i) {
        if (i != a_Skip && m_Items[i].IsEqual(a_Item))
            return i;
    }
    return -1;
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
