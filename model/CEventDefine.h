#pragma once

#include "CEventDefineItem.h"

#include <QList>
#include <QString>

class CArchive;

// The project's event and alarm definitions with the settings they share.
class CEventDefine
{
public:
    CEventDefine();
    virtual ~CEventDefine() = default;

    void Serialize(CArchive& ar);
    void SwapPorts(int a_PortA, int a_PortB);
    void RevalidateAddresses();

    QList<CEventDefineItem> m_Items;
    quint32 m_FontSizeIndex = 1;
    quint32 m_LangIndex = 0;
    QString m_FontName;
    quint32 m_AlarmFrame = 1;
    quint32 m_AutoPopup = 1;

private:
    void SetDefaultSettings();
};
