/*
 * Finds a key's position by stepping through the ordered set from its start.
 */
#include "CTrendChannelSet.h"

#include <iterator>

quint32 CTrendChannelSet::IndexOf(const QByteArray& a_Key) const
{
    const auto it = m_Channels.find(a_Key);
    return static_cast<quint32>(std::distance(m_Channels.begin(), it));
}
