/*
 * Sends each message box to one replaceable sink behind a global pointer, falling back to standard
 * error while that pointer is null. The sink is looked up at each ShowMessage call, so a new
 * binding works from the next message on.
 */
#include "MessageSink.h"

#include <cstdio>

namespace {

class CStderrMessageSink : public IMessageSink
{
public:
    MsgAnswer Show(const QString& a_Text, const QString& a_Caption, MsgButtons a_Buttons,
                   MsgIcon) override
    {
        const QString line = a_Caption.isEmpty() ? a_Text : a_Caption + QStringLiteral(": ") + a_Text;
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        return DefaultAnswer(a_Buttons);
    }
};

IMessageSink* g_pMessageSink = nullptr;

} // namespace

MsgAnswer DefaultAnswer(MsgButtons a_Buttons)
{
    switch (a_Buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    case MsgButtons::YesNoDefaultNo:
        return MsgAnswer::No;
    case MsgButtons::RetryCancel:
        return MsgAnswer::Retry;
    case MsgButtons::AbortRetryIgnore:
        return MsgAnswer::Abort;
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // about a forgotten one.
    return MsgAnswer::Ok;
}

void SetMessageSink(IMessageSink* a_Sink)
{
    g_pMessageSink = a_Sink;
}

IMessageSink& CurrentMessageSink()
{
    static CStderrMessageSink stderrSink;
    return g_pMessageSink ? *g_pMessageSink : stderrSink;
}

MsgAnswer ShowMessage(const QString& a_Text, MsgButtons a_Buttons, MsgIcon a_Icon,
                      const QString& a_Caption)
{
    return CurrentMessageSink().Show(a_Text, a_Caption, a_Buttons, a_Icon);
}

// The old pointer is saved before the body replaces it. Nested guards must end in reverse order,
// or a sink already left is bound again.
CScopedMessageSink::CScopedMessageSink(IMessageSink* a_Sink)
    : m_pPrevious(g_pMessageSink)
{
    SetMessageSink(a_Sink);
}

CScopedMessageSink::~CScopedMessageSink()
{
    SetMessageSink(m_pPrevious);
}
