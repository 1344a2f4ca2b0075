/*
 * Writes the settings field by field instead of copying the struct, so neither padding nor the
 * machine's byte order reaches the image. The order of the calls is the record's layout.
 */
#include "PortRecord.h"

#include "ByteBuffer.h"
#include "ImageLayout.h"

void PortRecord::AppendTo(CByteArray& a_Image) const
{
    const qsizetype start = a_Image.GetSize();
    AppendU8(a_Image, m_Port);
    AppendU8(a_Image, m_SerialType);
    AppendU8(a_Image, m_DataBits);
    AppendU8(a_Image, m_Parity);
    // Starts at offset 4 of the record: 9600 (0x2580) is stored as 80 25 00 00.
    AppendU32LE(a_Image, m_BaudRate);
    AppendU8(a_Image, m_StopBits);
    AppendU8(a_Image, m_PanelIsSlave);
    AppendU16LE(a_Image, m_ProtocolId);
    AppendU32LE(a_Image, m_CommTimeout);
    AppendU32LE(a_Image, m_ProtocolTimeout1);
    AppendU32LE(a_Image, m_ProtocolTimeout2);
    AppendU16LE(a_Image, m_PanelStation);
    AppendU16LE(a_Image, m_WordPacketSize);
    AppendU16LE(a_Image, m_BitPacketSize);
    AppendU8(a_Image, m_WordPacketGap);
    AppendU8(a_Image, m_BitPacketGap);
    AppendU8(a_Image, m_CommInterval);
    AppendU8(a_Image, m_MessageTime);
    AppendU8(a_Image, m_Retries);
    AppendU8(a_Image, m_CutOffAfterRetries);
    // Only the growth is measured, as the image may already hold other data.
    Q_ASSERT(a_Image.GetSize() - start == kPortRecordSize);
}
