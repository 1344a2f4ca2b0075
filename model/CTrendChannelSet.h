#pragma once

#include <QByteArray>

#include <set>

// The distinct sampling channels of the project's trend elements: 24-byte
// keys, ordered by their bytes compared as unsigned bytes. Rebuilt whenever
// it is used; not kept in the project file.
class CTrendChannelSet
{
public:
    virtual ~CTrendChannelSet() = default;

    void Clear() { m_Channels.clear(); }
    // Adds the key unless an equal one is in the set.
    void Insert(const QByteArray& a_Key) { m_Channels.insert(a_Key); }
    // The key's 0-based position in set order; the set size when absent.
    quint32 IndexOf(const QByteArray& a_Key) const;
    quint32 GetCount() const { return static_cast<quint32>(m_Channels.size()); }

    const std::set<QByteArray>& Channels() const { return m_Channels; }

private:
    std::set<QByteArray> m_Channels;
};
