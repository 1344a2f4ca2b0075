#pragma once

#include <QString>

// The questions of the frame commands: the number (and description) of a new
// frame, the destination of a copy. Tests answer without dialogs.
class IFramePrompts
{
public:
    virtual ~IFramePrompts() = default;
    // a_Number comes in as the proposal; false when cancelled.
    virtual bool AskNewFrame(quint16& a_Number, QString& a_Description) = 0;
    virtual bool AskCopyFrame(quint16 a_Source, quint16& a_Target) = 0;
};
