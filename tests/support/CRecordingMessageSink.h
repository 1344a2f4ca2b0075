#pragma once

#include "MessageSink.h"

#include <QList>
#include <QStringList>

// A sink for tests: keeps every message and gives the queued answers in order,
// then the default button's answer.
class CRecordingMessageSink : public IMessageSink
{
public:
    struct Message {
        QString m_Text;
        QString m_Caption;
        MsgButtons m_Buttons;
        MsgIcon m_Icon;
    };

    MsgAnswer Show(const QString& a_Text, const QString& a_Caption, MsgButtons a_Buttons,
                   MsgIcon a_Icon) override;

    void QueueAnswer(MsgAnswer a_Answer) { m_Answers.append(a_Answer); }
    QStringList Texts() const;

    QList<Message> m_Messages;

private:
    QList<MsgAnswer> m_Answers;
};
