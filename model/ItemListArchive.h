#pragma once

#include "CArchive.h"
#include "Types.h"

#include <QList>

// A list of value items in the project file: u32 count, then each item's own
// record. Every item record begins with its u32 version, so a count that the
// rest of the file cannot hold is refused before anything is read for it.
template <class Item>
void SerializeItemList(CArchive& ar, QList<Item>& a_Items)
{
    constexpr quint64 kMinItemBytes = 4;
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(a_Items.size());
        for (Item& item : a_Items)
            item.Serialize(ar);
        return;
    }
    DWORD count = 0;
    ar >> count;
    ar.RequireBytes(count, kMinItemBytes);
    for (DWORD i = 0; i < count; ++i) {
        Item item;
        item.Serialize(ar);
        a_Items.append(item);
    }
}
