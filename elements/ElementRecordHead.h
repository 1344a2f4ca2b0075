#pragma once

#include "CompileCaches.h"
#include "ImageLayout.h"
#include "ImageResources.h"

#include <QList>
#include <QtGlobal>

#include <initializer_list>

class CAddr;
class CByteArray;
class CGraphElement;

// The head that every element record begins with (the element's record starts
// 4-byte aligned; the frame compiler aligns it):
//
//   4 x u8   rectangle bytes (CGraphElement::CompileRect)
//   u8       address count, u8 0, u16 address mode
//   count x  12-byte AddrRecord
//   u32      list mask: bit 0 bitmap list, bit 2 text list
//   u32      per set bit of the mask, in bit order: the list's offset, 0 until
//            the list is appended and patched in
//
// Address modes, list bits and the address limit: ImageLayout.h.

// Appends the head with the element's addresses (compiled in order, at most
// two) and gives the image offset of each list slot, in bit order.
QList<quint32> AppendElementRecordHead(CByteArray& a_Image, CGraphElement& a_Element,
                                       std::initializer_list<CAddr*> a_Addresses, quint16 a_AddrMode,
                                       quint32 a_ListMask);

// An element's state list, written once per image under its key in the table
// cache: an OffsetList of a_Count entries (its count is one byte: at most 255
// are written), entry i the offset a_Entry(i) gives (compiled after the list,
// so its records follow it). Gives the list's offset; the one stored when the
// key is present.
template <class EntryFn>
quint32 CompileStateList(CByteArray& a_Image, const CompileKey& a_Key, int a_Count, EntryFn a_Entry);

template <class EntryFn>
quint32 CompileStateList(CByteArray& a_Image, const CompileKey& a_Key, int a_Count, EntryFn a_Entry)
{
    if (const auto found = CompiledTableMap().Find(a_Key))
        return *found;
    const int count = a_Count < 0 ? 0 : a_Count > 255 ? 255 : a_Count;
    const quint32 list = AppendOffsetList(a_Image, quint8(count));
    for (int i = 0; i < count; ++i)
        PatchOffset(a_Image, OffsetListSlot(list, i), a_Entry(i));
    CompiledTableMap().Store(a_Key, list);
    return list;
}
