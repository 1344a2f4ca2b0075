/*
 * Makes the window's actions from the command table and keeps them in step with the command route.
 * A triggered action emits Triggered with its id and runs nothing itself; the receiver of the
 * signal does that. UpdateEnabled has to be called again whenever the state behind the commands
 * changes.
 */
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
        auto* action = NewAction(text, command.m_Id, a_pWindow);
        action->setStatusTip(CommandPrompt(command.m_Id));
        action->setToolTip(CommandToolTip(command.m_Id));
        action->setIconVisibleInMenu(false);
        // A menu shows an action's keys beside its caption; keys that the
        // menu does not show are given to a second action of their own.
        if (!command.m_Caption.isEmpty() && command.m_AcceleratorText.isEmpty() && !command.m_Keys.isEmpty())
            m_KeyActions.insert(command.m_Id, NewAction(QString(), command.m_Id, a_pWindow))
                .value()
                ->setShortcuts(command.m_Keys);
        else
            action->setShortcuts(command.m_Keys);
        m_Actions.insert(command.m_Id, action);
    }
}

QAction* CCommandActions::NewAction(const QString& a_Text, UINT a_Id, QWidget* a_pWindow)
{
    auto* action = new QAction(a_Text, a_pWindow);
    action->setData(a_Id);
    // An action starts disabled, and stays so until the first UpdateEnabled has asked the route.
    action->setEnabled(false);
    // Adding the action to the window is what lets its shortcuts work there, even when no menu or
    // toolbar shows it.
    a_pWindow->addAction(action);
    connect(action, &QAction::triggered, this, [this, a_Id] { emit Triggered(a_Id); });
    return action;
}

QList<QKeySequence> CCommandActions::Keys(UINT a_Id) const
{
    // The second action wins where there is one, because the main action was then given no keys;
    // an unknown id ends as null and yields an empty list.
    const QAction* keys = m_KeyActions.value(a_Id, m_Actions.value(a_Id));
    return keys ? keys->shortcuts() : QList<QKeySequence>();
}

UINT CCommandActions::IdOf(const QAction* a_pAction)
{
    // An action without data converts to 0 as well.
    return a_pAction ? a_pAction->data().toUInt() : 0;
}

void CCommandActions::UpdateEnabled(const CCommandRouter& a_Router)
{
    for (auto it = m_Actions.cbegin(); it != m_Actions.cend(); ++it)
        it.value()->setEnabled(a_Router.IsEnabled(it.key()));
    // This loop copies the state just set on the main actions, so it must run second; otherwise
    // the keys would lag one update behind their menu items.
    for (auto it = m_KeyActions.cbegin(); it != m_KeyActions.cend(); ++it)
        it.value()->setEnabled(m_Actions.value(it.key())->isEnabled());
}
