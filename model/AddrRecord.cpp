/*
 * Writes the record field by field, so neither struct padding nor the host's byte order reaches
 * the image.
 */
#include "AddrRecord.h"

#include "ByteBuffer.h"

void AddrRecord::AppendTo(CByteArray& a_Image) const
{
    const qsizetype start = a_Image.GetSize();
    AppendU8(a_Image, kAddrRecordUnits);
    AppendU8(a_Image, m_Flags);
    AppendU8(a_Image, m_Port);
    AppendU8(a_Image, m_Station);
    AppendU8(a_Image, m_RegisterId);
    AppendU8(a_Image, m_RegisterType);
    AppendU16LE(a_Image, m_Count);
    AppendU32LE(a_Image, m_Address);
    // Six single bytes, a 16-bit count and a 32-bit address: 6 + 2 + 4 = 12.
    Q_ASSERT(a_Image.GetSize() - start == kAddrRecordSize);
}
