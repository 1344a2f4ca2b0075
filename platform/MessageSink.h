#pragma once

#include <QString>

// Every message box of the model and its peers goes through one sink. The
// designer binds it to real dialogs; tests record the messages and answer
// them (tests/support/CRecordingMessageSink); without a binding the message
// is written to standard error and answered with the box's default button.

// YesNoDefaultNo: Yes and No with No as the default button, for questions whose
// Yes overwrites or resets something.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, YesNoDefaultNo };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class IMessageSink
{
public:
    virtual ~IMessageSink() = default;
    // An empty caption stands for the program's own title.
    virtual MsgAnswer Show(const QString& a_Text, const QString& a_Caption, MsgButtons a_Buttons,
                           MsgIcon a_Icon) = 0;
};

// The answer of the first (default) button of a box.
MsgAnswer DefaultAnswer(MsgButtons a_Buttons);

// Binds the sink that ShowMessage uses (null: the standard-error sink). The
// caller keeps ownership.
void SetMessageSink(IMessageSink* a_Sink);
IMessageSink& CurrentMessageSink();

MsgAnswer ShowMessage(const QString& a_Text, MsgButtons a_Buttons = MsgButtons::Ok,
                      MsgIcon a_Icon = MsgIcon::Warning, const QString& a_Caption = QString());

// Binds a sink for the lifetime of the guard, then restores the previous one.
class CScopedMessageSink
{
public:
    explicit CScopedMessageSink(IMessageSink* a_Sink);
    CScopedMessageSink(const CScopedMessageSink&) = delete;
    CScopedMessageSink& operator=(const CScopedMessageSink&) = delete;
    ~CScopedMessageSink();

private:
    IMessageSink* m_pPrevious;
};
