/*
 * Formats panel addresses directly, and PLC addresses by the data modes of the register definition
 * that the address finds.
 */
#include "AddrText.h"

#include "CAddr.h"
#include "DataModeText.h"
#include "RegisterType.h"

QString AddrText(const CAddr& a_Addr)
{
    if (a_Addr.IsOnPanel()) {
        const QString word = QString::number(a_Addr.m_WordAddr);
        if (a_Addr.m_Width != CAddr::Bit)
            return a_Addr.m_RegName + word;
        // Word 12 with bit 10 gives "12.A" after the register name.
        return a_Addr.m_RegName + QStringLiteral("%1.%2").arg(word, QString::number(a_Addr.m_Bit, 16).toUpper());
    }
    const RegisterType* type = a_Addr.FindRegDef();
    if (!type)
        return a_Addr.m_RegName;
    QString text = a_Addr.m_RegName + FormatByDataMode(a_Addr.m_WordAddr, quint32(type->m_MasterDataMode));
    // For a register with a slave part, m_Bit holds that second number.
    if (type->m_HasSlave)
        text += QLatin1Char('.') + FormatByDataMode(a_Addr.m_Bit, quint32(type->m_SlaveDataMode));
    return text;
}
