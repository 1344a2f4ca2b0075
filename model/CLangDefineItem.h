#pragma once

#include "CObject.h"

#include <QString>

// One display language of a project: its Windows LANGID and the face name of
// the font its texts are rendered in.
class CLangDefineItem : public CObject
{
    DECLARE_SERIAL(CLangDefineItem)

public:
    CLangDefineItem() = default;
    CLangDefineItem(quint16 a_LangId, const QString& a_FontName) : m_LangId(a_LangId), m_FontName(a_FontName) {}

    void Serialize(CArchive& ar) override;

    quint16 m_LangId = 0;
    QString m_FontName;
};
