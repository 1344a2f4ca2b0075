/*
 * Asks the current project for the font, or takes the system language's default font without one.
 */
#include "ProjectLangFont.h"

#include "CLangDefine.h"
#include "CWX700Project.h"
#include "LocaleUtils.h"

QString GetProjectLangFont(int a_Index)
{
    if (g_CurrentProject)
        return g_CurrentProject->m_LangDefine.GetFontName(a_Index);
    return DefaultFontForLang(GetSystemDefaultLangId());
}
