/*
 * Logs each message before answering it; queued answers are used up first in, first out, and an
 * empty queue falls back to DefaultAnswer for the buttons.
 */
#include "CRecordingMessageSink.h"

MsgAnswer CRecordingMessageSink::Show(const QString& a_Text, const QString& a_Caption,
                                      MsgButtons a_Buttons, MsgIcon a_Icon)
{
    m_Messages.append(Message{a_Text, a_Caption, a_Buttons, a_Icon});
    return m_Answers.isEmpty() ? DefaultAnswer(a_Buttons) : m_Answers.takeFirst();
}

QStringList CRecordingMessageSink::Texts() const
{
    QStringList texts;
    for (const Message& message : m_Messages)
        texts.append(message.m_Text);
    return texts;
}
