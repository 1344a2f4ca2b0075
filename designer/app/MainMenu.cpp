/*
 * Builds the menu bar from lists of command ids, looking up the action of each id in the command
 * actions. The order of the ids and of the calls is the order on screen. Plain menus go straight
 * through AddEntries, while the edit menu has a builder of its own because it mixes entries with
 * sub-menus.
 */
#include "MainMenu.h"

#include "CCommandActions.h"
#include "CommandIds.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// A menu's entries: a command id, 0 for a separator.
void AddEntries(QMenu* a_pMenu, const CCommandActions& a_Actions, std::initializer_list<UINT> a_Ids)
{
    for (UINT id : a_Ids) {
        // No command may have the id 0, since it would turn into a separator here.
        if (id == 0)
            a_pMenu->addSeparator();
        else
            a_pMenu->addAction(a_Actions.Action(id));
    }
}

QMenu* AddMenu(QMenu* a_pParent, const QString& a_Title, const CCommandActions& a_Actions,
               std::initializer_list<UINT> a_Ids)
{
    // The new menu belongs to its parent menu and is deleted with it.
    QMenu* menu = a_pParent->addMenu(a_Title);
    AddEntries(menu, a_Actions, a_Ids);
    return menu;
}

void BuildEditMenu(QMenu* a_pEdit, const CCommandActions& a_Actions)
{
    // The 0 at the end of the list draws the line between the plain entries and the sub-menus
    // appended below.
    AddEntries(a_pEdit, a_Actions,
               {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_DELETE, 0, ID_EDIT_SELECT_ALL, ID_EDIT_SELECT_NONE, 0});
    AddMenu(a_pEdit, QStringLiteral("层次"), a_Actions, {ID_ORDER_TO_FRONT, ID_ORDER_TO_BACK});
    AddMenu(a_pEdit, QStringLiteral("对齐"), a_Actions,
            {ID_ALIGN_LEFT, ID_ALIGN_HCENTER, ID_ALIGN_RIGHT, 0, ID_ALIGN_TOP, ID_ALIGN_VCENTER, ID_ALIGN_BOTTOM});
    AddMenu(a_pEdit, QStringLiteral("间隔"), a_Actions, {ID_SPACE_HORIZONTAL, ID_SPACE_VERTICAL});
    AddMenu(a_pEdit, QStringLiteral("屏幕居中"), a_Actions,
            {ID_CENTER_HORIZONTAL, ID_CENTER_VERTICAL, ID_CENTER_BOTH});
    AddMenu(a_pEdit, QStringLiteral("微调"), a_Actions, {ID_NUDGE_LEFT, ID_NUDGE_RIGHT, ID_NUDGE_UP, ID_NUDGE_DOWN});
}

} // namespace

void BuildMainMenu(QMenuBar* a_pMenuBar, const CCommandActions& a_Actions)
{
    // A menu made by addMenu with a title is owned by the menu bar, so no pointer is kept here.
    AddEntries(a_pMenuBar->addMenu(QStringLiteral("文件(&F)")), a_Actions,
               {ID_FILE_NEW_PROJECT, ID_FILE_OPEN_PROJECT, ID_FILE_CLOSE_PROJECT, 0, ID_FILE_SAVE_PROJECT,
                ID_FILE_SAVE_PROJECT_AS, 0, ID_FILE_MRU_FILE1, 0, ID_APP_EXIT});
    BuildEditMenu(a_pMenuBar->addMenu(QStringLiteral("编辑(&E)")), a_Actions);
    AddEntries(a_pMenuBar->addMenu(QStringLiteral("画面(&W)")), a_Actions,
               {ID_FRAME_NEW, ID_FRAME_COPY, ID_FRAME_DELETE});
    AddEntries(a_pMenuBar->addMenu(QStringLiteral("元件(&P)")), a_Actions,
               {ID_INSERT_LAMP, ID_INSERT_FUNCKEY, 0, ID_INSERT_STATIC_TEXT, ID_INSERT_DYNAMIC_TEXT, 0,
                ID_INSERT_REGISTER, ID_INSERT_BAR, 0, ID_INSERT_TREND, ID_INSERT_PICTURE, 0, ID_INSERT_ASCII,
                ID_INSERT_EVENT_LIST});
    AddEntries(a_pMenuBar->addMenu(QStringLiteral("设置(&O)")), a_Actions,
               {ID_VIEW_ELEMENT_LABELS, 0, ID_SET_GLOBAL, ID_SET_ALARM, ID_SET_LANGUAGE, ID_SET_DATA_TRANSFER, 0,
                ID_SET_COMM, ID_SET_SWAP_PORTS});
    AddEntries(a_pMenuBar->addMenu(QStringLiteral("工具(&T)")), a_Actions, {ID_TOOLS_SIMULATE, ID_TOOLS_DOWNLOAD});
    AddEntries(a_pMenuBar->addMenu(QStringLiteral("帮助(&H)")), a_Actions,
               {ID_HELP_USER_MANUAL, 0, ID_APP_ABOUT});
}
