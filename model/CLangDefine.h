#pragma once

#include "CLangDefineItem.h"
#include "CObject.h"
#include "COwnedObList.h"

#include <QString>

// The display languages of a project, language 0 first. A new list holds the
// system's default language with its default font.
class CLangDefine : public CObject
{
    DECLARE_SERIAL(CLangDefine)

public:
    CLangDefine();
    CLangDefine(const CLangDefine&) = delete;
    CLangDefine& operator=(const CLangDefine&) = delete;

    // The language's font; the default font of the system's default language
    // for an index at or past the end.
    QString GetFontName(int a_Index) const;
    // The language's LANGID; the system's default LANGID past the end.
    quint16 GetLangId(int a_Index) const;

    void Serialize(CArchive& ar) override;

    CTypedObList<CLangDefineItem> m_Items;
};

// "宋体" when the fonts of the language's character set include it, else
// "Microsoft Sans Serif".
QString DefaultFontForLang(quint16 a_LangId);
