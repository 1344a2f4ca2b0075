/*
 * Supplies starting values, limits and clamping for a serial port's advanced settings. The array
 * index ties them together: AdvancedValueMax(i) bounds element i, so reordering the values means
 * changing its thresholds too.
 */
#include "PortSettingValues.h"

#include "CNumEdit.h"
#include "CPLCDefine.h"

AdvancedValues InitialAdvancedValues()
{
    return {300, 1, 1, 1, 1, 1, 1, 0, 0, 10, 1};
}

AdvancedValues ProtocolAdvancedValues(const CPLCDefine& a_Define)
{
    const ProtocolTiming& timing = a_Define.GetTiming();
    // Clamps in 64 bits because the largest bound does not fit an int: -5 becomes 0, and 300 at
    // index 5 becomes 255.
    const auto value = [](int a_Value, int a_Index) {
        return quint32(qBound(qint64(0), qint64(a_Value), qint64(AdvancedValueMax(a_Index))));
    };
    return {value(timing.m_ResponseTimeout, 0), value(timing.m_ProtocolTimeout1, 1),
            value(timing.m_ProtocolTimeout2, 2), value(timing.m_PacketMaxWord, 3),
            value(timing.m_PacketMaxBit, 4), value(timing.m_WordsBrokeInterval, 5),
            value(timing.m_BitsBrokeInterval, 6), value(timing.m_CommunicationInterval, 7),
            0, 10, 1};
}

quint32 AdvancedValueMax(int a_Index)
{
    if (a_Index <= 2)
        return 4294967294u;  // the largest bound a number edit keeps
    if (a_Index <= 4)
        return 65535;
    if (a_Index <= 9)
        return 255;
    return 1;
}

qint64 CorrectedValue(const CNumEdit* a_Edit)
{
    return qBound(a_Edit->GetMin(), a_Edit->GetValue(), a_Edit->GetMax());
}
