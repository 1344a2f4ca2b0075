#pragma once

#include "Types.h"

#include <QIcon>
#include <QList>
#include <QString>

class QMenu;
class QMenuBar;
class QPixmap;
class QStyle;

// Shows, next to every drop-down item of the menu bar, the picture of the
// main toolbar's button with the same command, and draws the drop-down menus
// with COwnerDrawMenuStyle. The conversion runs once, at the first opening of
// a menu; until then menus are drawn by the application's style and show text
// only; items without a button show text only. The menu bar's titles stay
// ordinary.
class COwnerDrawMenu
{
public:
    // One converted item.
    struct ItemRecord {
        QString m_Caption;   // with the accelerator text after the tab
        UINT m_Id;           // 0 for a separator or a sub-menu
        int m_ImageIndex;    // -1 without a picture
    };

    // Converts the menu bar unless that was done before. The strip holds one
    // picture per button of a_ToolBarLayout (0 entries are separators).
    void Attach(QMenuBar* a_pMenuBar, const QPixmap& a_Strip, const QList<UINT>& a_ToolBarLayout);

    bool IsAttached() const { return m_Attached; }
    const QList<ItemRecord>& Records() const { return m_Records; }
    int ImageWidth() const { return m_ImageWidth; }
    int ImageHeight() const { return m_ImageHeight; }
    // The style of the converted menus; null before the conversion.
    const QStyle* Style() const { return m_pStyle; }

private:
    void ConvertMenu(QMenu* a_pMenu, const QList<UINT>& a_Buttons);

    bool m_Attached = false;
    QStyle* m_pStyle = nullptr;
    int m_ImageWidth = 16;
    int m_ImageHeight = 15;
    QList<QIcon> m_Images;
    QList<ItemRecord> m_Records;
};
