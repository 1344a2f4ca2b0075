#pragma once

#include <QComboBox>
#include <QStringList>

// The texts of a combo's items, in order.
inline QStringList ComboItems(const QComboBox& a_Combo)
{
    QStringList items;
    for (int i = 0; i < a_Combo.count(); ++i)
        items.append(a_Combo.itemText(i));
    return items;
}
