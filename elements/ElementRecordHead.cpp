#include "ElementRecordHead.h"

#include "ByteBuffer.h"
#include "CAddr.h"
#include "CByteArray.h"
#include "CGraphElement.h"

#include <QtEndian>

#include <algorithm>

QList<quint32> AppendElementRecordHead(CByteArray& a_Image, CGraphElement& a_Element,
                                       std::initializer_list<CAddr*> a_Addresses, quint16 a_AddrMode,
                                       quint32 a_ListMask)
{
    const int count = int(std::min<size_t>(a_Addresses.size(), kMaxElementAddresses));
    a_Element.CompileRect(a_Image);
    AppendU8(a_Image, BYTE(count));
    AppendU8(a_Image, 0);
    const quint16 mode = qToLittleEndian(a_AddrMode);
    AppendBytes(a_Image, &mode, sizeof mode);
    for (int i = 0; i < count; ++i)
        a_Addresses.begin()[i]->Compile(a_Image);
    const quint32 mask = qToLittleEndian(a_ListMask);
    AppendBytes(a_Image, &mask, sizeof mask);

    QList<quint32> listSlots;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(a_ListMask & (1u << bit)))
            continue;
        listSlots.append(quint32(a_Image.GetSize()));
        const quint32 zero = 0;
        AppendBytes(a_Image, &zero, sizeof zero);
    }
    return listSlots;
}
