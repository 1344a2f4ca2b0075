#pragma once

#include "Types.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>

class CCommandRouter;
class QAction;
class QWidget;

// One QAction per designer command, with the command's caption, accelerator
// keys, status-bar prompt and tooltip. The actions live on the main window so
// that their keys work wherever the focus is; each remembers its command id.
class CCommandActions : public QObject
{
    Q_OBJECT

public:
    explicit CCommandActions(QWidget* a_pWindow);

    QAction* Action(UINT a_Id) const { return m_Actions.value(a_Id); }
    QList<UINT> Ids() const { return m_Actions.keys(); }
    // The keys that run a command, whichever action holds them.
    QList<QKeySequence> Keys(UINT a_Id) const;

    // The command id an action stands for; 0 for any other action.
    static UINT IdOf(const QAction* a_pAction);

    // Enables every action as the route decides.
    void UpdateEnabled(const CCommandRouter& a_Router);

signals:
    void Triggered(UINT a_Id);

private:
    QAction* NewAction(const QString& a_Text, UINT a_Id, QWidget* a_pWindow);

    QHash<UINT, QAction*> m_Actions;
    // Commands whose menu item shows no key text keep their keys here.
    QHash<UINT, QAction*> m_KeyActions;
};
