#include "COwnerDrawMenu.h"

#include "CCommandActions.h"
#include "COwnerDrawMenuStyle.h"
#include "ToolBarPictures.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void COwnerDrawMenu::Attach(QMenuBar* a_pMenuBar, const QPixmap& a_Strip, const QList<UINT>& a_ToolBarLayout)
{
    if (m_Attached)
        return;
    QList<UINT> buttons = a_ToolBarLayout;
    buttons.removeAll(0);
    if (!buttons.isEmpty()) {
        m_Images = SplitStrip(a_Strip, int(buttons.size()));
        m_ImageWidth = a_Strip.width() / int(buttons.size());
        m_ImageHeight = a_Strip.height();
    }
    // The style belongs to the menu bar, so it outlives the menus it draws.
    m_pStyle = new COwnerDrawMenuStyle(QSize(m_ImageWidth, m_ImageHeight));
    m_pStyle->setParent(a_pMenuBar);
    for (QAction* title : a_pMenuBar->actions()) {
        if (title->menu())
            ConvertMenu(title->menu(), buttons);
    }
    m_Attached = true;
}

// Items are taken from the last to the first, as the menu is walked by
// position; a sub-menu is converted where its item stands.
void COwnerDrawMenu::ConvertMenu(QMenu* a_pMenu, const QList<UINT>& a_Buttons)
{
    a_pMenu->setStyle(m_pStyle);
    const QList<QAction*> items = a_pMenu->actions();
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        QAction* item = *it;
        const UINT id = item->isSeparator() || item->menu() ? 0 : CCommandActions::IdOf(item);
        const int index = id != 0 ? int(a_Buttons.indexOf(id)) : -1;
        m_Records.append({item->text(), id, index});
        if (index >= 0 && index < m_Images.size()) {
            item->setIcon(m_Images[index]);
            item->setIconVisibleInMenu(true);
        }
        if (item->menu())
            ConvertMenu(item->menu(), a_Buttons);
    }
}
