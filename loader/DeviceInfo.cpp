/*
 * Decodes the panel's report field by field from ten bytes the caller must supply, so neither
 * struct padding nor host byte order affects the result.
 */
#include "DeviceInfo.h"

#include "DownloadFrame.h"

DeviceInfo DeviceInfo::FromBytes(const quint8* a_Data)
{
    DeviceInfo info;
    info.m_Mode = a_Data[0];
    info.m_Reserved1 = a_Data[1];
    info.m_Reserved2 = ReadU16(a_Data + 2);
    info.m_Model = ReadU16(a_Data + 4);
    info.m_Reserved3 = ReadU16(a_Data + 6);
    info.m_GuiVersion = ReadU16(a_Data + 8);
    return info;
}

int ModelClassOf(quint16 a_Model)
{
    if (a_Model == 1 || a_Model == 0xFFFF)
        return 1;
    if (a_Model == 2)
        return 2;
    return 0;
}
