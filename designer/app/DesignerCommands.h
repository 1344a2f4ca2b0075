#pragma once

#include "Types.h"

#include <QKeySequence>
#include <QList>
#include <QString>

// What the designer shows of one command: its menu caption (with the
// mnemonic), the accelerator text after the caption, and the keys of the
// accelerator table that run it. Commands reached only by key have no
// caption.
struct CommandSpec {
    UINT m_Id;
    QString m_Caption;
    QString m_AcceleratorText;
    QList<QKeySequence> m_Keys;
};

// Every command of the menu bar, the toolbars and the accelerator table.
const QList<CommandSpec>& DesignerCommands();

// The main toolbar's and the alignment toolbar's buttons in order; 0 stands
// for a separator.
const QList<UINT>& MainToolBarLayout();
const QList<UINT>& AlignToolBarLayout();
// The element toolbar's buttons (each followed by a separator but the last).
const QList<UINT>& ElementToolBarButtons();

// The status-bar prompt of a command: its string-table text up to the first
// newline.
QString CommandPrompt(UINT a_Id);
// The tooltip of a command: its string-table text after the first newline,
// the whole text when it has none.
QString CommandToolTip(UINT a_Id);
