#pragma once

#include <QString>

class QWidget;

// Asks the user for a project file to open or to save to. Tests answer
// without dialogs.
class IProjectFileDialogs
{
public:
    virtual ~IProjectFileDialogs() = default;
    // An existing ".HPX" file; empty when cancelled.
    virtual QString AskOpenPath(QWidget* a_pParent) = 0;
    // The file to save to, proposed as a_ProposedName; empty when cancelled.
    virtual QString AskSavePath(QWidget* a_pParent, const QString& a_ProposedName) = 0;
};
