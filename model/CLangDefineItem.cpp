/*
 * Stores and loads one language as version, LANGID and font name; both branches must keep the same
 * order.
 */
#include "CLangDefineItem.h"

#include "CArchive.h"

IMPLEMENT_SERIAL(CLangDefineItem, CObject, 0)

namespace {
constexpr DWORD kLangItemVersion = 1;
}

void CLangDefineItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kLangItemVersion << m_LangId << m_FontName;
    } else {
        DWORD version = 0;
        ar >> version >> m_LangId >> m_FontName;
    }
}
