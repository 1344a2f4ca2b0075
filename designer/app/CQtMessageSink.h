#pragma once

#include "MessageSink.h"

class QWidget;

// Shows the model's messages as modal message boxes over the main window.
class CQtMessageSink : public IMessageSink
{
public:
    // a_pParent: the window the boxes belong to; may be null.
    explicit CQtMessageSink(QWidget* a_pParent = nullptr) : m_pParent(a_pParent) {}

    void SetParent(QWidget* a_pParent) { m_pParent = a_pParent; }

    MsgAnswer Show(const QString& a_Text, const QString& a_Caption, MsgButtons a_Buttons,
                   MsgIcon a_Icon) override;

private:
    QWidget* m_pParent;
};
