/*
 * Writes the common start of an element record and returns where its list offsets belong, so that
 * the lists can be appended later and patched in.
 */
#include "ElementRecordHead.h"

#include "ByteBuffer.h"
#include "CAddr.h"
#include "CByteArray.h"
#include "CGraphElement.h"

#include <algorithm>

QList<quint32> AppendElementRecordHead(CByteArray& a_Image, CGraphElement& a_Element,
                                       std::initializer_list<CAddr*> a_Addresses, quint16 a_AddrMode,
                                       quint32 a_ListMask)
{
    // Limited before the count byte is written, so that the byte matches the addresses that
    // follow.
    const int count = int(std::min<size_t>(a_Addresses.size(), kMaxElementAddresses));
    a_Element.CompileRect(a_Image);
    AppendU8(a_Image, BYTE(count));
    AppendU8(a_Image, 0);
    AppendU16LE(a_Image, a_AddrMode);
    for (int i = 0; i < count; ++i)
        a_Addresses.begin()[i]->Compile(a_Image);
    AppendU32LE(a_Image, a_ListMask);

    QList<quint32> listSlots;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(a_ListMask & (1u << bit)))
            continue;
        // Taken before the zero is appended, so it is the slot's own position; mask 5 yields two
        // slots 4 bytes apart, the bitmap list's first.
        listSlots.append(quint32(a_Image.GetSize()));
        AppendU32LE(a_Image, 0);
    }
    return listSlots;
}
