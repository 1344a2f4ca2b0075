#pragma once

#include "CDownloadPort.h"

#include <QByteArray>
#include <QList>

#include <memory>

// A transport that records what is sent and answers from a script of
// replies; an empty script entry means no reply arrives.
class CScriptedPort : public CDownloadPort {
public:
    struct Shared {
        QList<QByteArray> m_Sent;
        QList<QByteArray> m_Replies;
        int m_Opens = 0;
        // Opens fail until this many have been tried.
        int m_FailOpensBefore = 0;
    };

    explicit CScriptedPort(std::shared_ptr<Shared> a_Shared) : m_Shared(std::move(a_Shared)) {}

    int GetMaxPacket() const override { return kUsbMaxPacket; }
    bool Open() override { return ++m_Shared->m_Opens > m_Shared->m_FailOpensBefore; }
    bool Send(const quint8* a_Data, int a_Length, int) override
    {
        m_Shared->m_Sent.append(QByteArray(reinterpret_cast<const char*>(a_Data), a_Length));
        return true;
    }
    bool Receive(quint8* a_Buffer, int, int) override
    {
        if (m_Shared->m_Replies.isEmpty())
            return false;
        const QByteArray reply = m_Shared->m_Replies.takeFirst();
        std::copy(reply.cbegin(), reply.cend(), a_Buffer);
        return !reply.isEmpty() && IsCompleteReply(a_Buffer, int(reply.size()));
    }

private:
    std::shared_ptr<Shared> m_Shared;
};
