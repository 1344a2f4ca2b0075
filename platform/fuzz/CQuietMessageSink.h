#pragma once

#include "MessageSink.h"

// The fuzz targets' message sink: says nothing and answers every question with
// its default button.
class CQuietMessageSink : public IMessageSink
{
public:
    MsgAnswer Show(const QString&, const QString&, MsgButtons a_Buttons, MsgIcon) override
    {
        return DefaultAnswer(a_Buttons);
    }
};
