/*
 * Takes the identifier from the current project, or the system default without one.
 */
#include "ProjectLangId.h"

#include "CWX700Project.h"
#include "LocaleUtils.h"

quint16 GetProjectLangId(int a_Index)
{
    if (g_CurrentProject)
        return g_CurrentProject->m_LangDefine.GetLangId(a_Index);
    return GetSystemDefaultLangId();
}
