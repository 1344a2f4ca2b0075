#include "CCommandActions.h"

#include "CCommandRouter.h"
#include "DesignerCommands.h"

#include <QAction>
#include <QWidget>

CCommandActions::CCommandActions(QWidget* a_pWindow) : QObject(a_pWindow)
{
    for (const CommandSpec& command : DesignerCommands()) {
        const QString text = command.m_AcceleratorText.isEmpty() ? command.m_Caption
                                                              : command.m_Caption + u'\t' + command.m_AcceleratorText;
        auto* action = new QAction(text, a_pWindow);
        action->setData(command.m_Id);
        action->setShortcuts(command.m_Keys);
        action->setStatusTip(CommandPrompt(command.m_Id));
        action->setToolTip(CommandToolTip(command.m_Id));
        action->setEnabled(false);
        action->setIconVisibleInMenu(false);
        a_pWindow->addAction(action);
        const UINT id = command.m_Id;
        connect(action, &QAction::triggered, this, [this, id] { emit Triggered(id); });
        m_Actions.insert(id, action);
    }
}

UINT CCommandActions::IdOf(const QAction* a_pAction)
{
    return a_pAction ? a_pAction->data().toUInt() : 0;
}

void CCommandActions::UpdateEnabled(const CCommandRouter& a_Router)
{
    for (auto it = m_Actions.cbegin(); it != m_Actions.cend(); ++it)
        it.value()->setEnabled(a_Router.IsEnabled(it.key()));
}
