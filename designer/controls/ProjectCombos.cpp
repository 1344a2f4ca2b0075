/*
 * Fills combos from the current project and the current hardware. The fillers clear the combo
 * first and, apart from the font lists, append with ComboInsertString, so even a combo marked
 * sorted keeps the source order. g_CurrentProject has to be set before the language and frame
 * lists are filled.
 */
#include "ProjectCombos.h"

#include "CHMIFrame.h"
#include "CWX700Project.h"
#include "ComboUtils.h"
#include "HardwareLibrary.h"
#include "LocaleUtils.h"
#include "ProjectLangFont.h"
#include "ProjectLangId.h"

#include <QComboBox>

void FillLangFontCombo(QComboBox* a_Combo, int a_Language)
{
    FillFontCombo(a_Combo, GetProjectLangId(a_Language));
    // Runs after the fill, whose own choice of item 0 it replaces.
    SelectFontInCombo(a_Combo, GetProjectLangFont(a_Language));
}

void SetupLangFontCombo(QComboBox* a_Combo, int a_Language)
{
    FillLangFontCombo(a_Combo, a_Language);
}

void FillLanguageCombo(QComboBox* a_Combo, int a_Select)
{
    a_Combo->clear();
    int position = 0;
    for (const CLangDefineItem* item : g_CurrentProject->m_LangDefine.m_Items) {
        const QString text = QStringLiteral("%1 %2").arg(++position).arg(GetLanguageName(item->m_LangId));
        ComboInsertString(a_Combo, -1, text);
    }
    SelectComboIndex(a_Combo, a_Select);
}

void FillKeyCombo(QComboBox* a_Combo, bool a_OnlyNamed)
{
    a_Combo->clear();
    for (const HardwareKey& key : g_CurrentHardware.m_Keys) {
        if (a_OnlyNamed && key.m_Code == 0)
            continue;
        const int at = ComboInsertString(a_Combo, -1, key.m_Name);
        // Stored at the index the insert answered, so name and code share one item.
        a_Combo->setItemData(at, key.m_Code);
    }
}

void FillFrameCombo(QComboBox* a_Combo)
{
    a_Combo->clear();
    for (const CHMIFrame* frame : g_CurrentProject->GetFrameList())
        ComboInsertString(a_Combo, -1, QString::number(frame->GetID()));
}
