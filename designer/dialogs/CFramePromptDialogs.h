/*
 * Answers the IFramePrompts questions with dialogs placed over the parent widget given at
 * construction, which is held but not owned.
 */
#pragma once

#include "IFramePrompts.h"

class QWidget;

// The new-frame and copy-frame dialogs.
class CFramePromptDialogs : public IFramePrompts
{
public:
    explicit CFramePromptDialogs(QWidget* a_pParent) : m_pParent(a_pParent) {}

    bool AskNewFrame(quint16& a_Number, QString& a_Description) override;
    bool AskCopyFrame(quint16 a_Source, quint16& a_Target) override;

private:
    QWidget* m_pParent;
};
