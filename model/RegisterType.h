#pragma once

#include <QString>

// One register type of a PLC protocol (a "REG_ADDR" element of its protocol
// file): which names an address may use on the port and how the address is
// compiled. Values that the file does not give are 0; when the register has no
// slave (bit) part the four slave values are 0, without a sub-index the three
// sub-index values are 0.
struct RegisterType
{
    int m_Id = 0;               // register code in compiled addresses
    QString m_Name;             // key of the type; case counts
    int m_AddressWidth = 0;     // 0 bit, 1 word, 2 double word
    int m_BigEndian = 0;
    int m_MinAddress = 0;
    int m_MaxAddress = 0;
    int m_MasterDataMode = 0;   // radix of the register number: 0 oct, 1 dec, 2 hex
    int m_MasterUnit = 0;       // what one register number addresses: 0 bit, 1 byte, 2 word, 3 double word
    int m_HasSlave = 0;         // the address carries a bit part after the register number
    int m_SlaveLength = 0;      // bits of the bit part
    int m_SlaveMin = 0;
    int m_SlaveMax = 0;         // 2^length - 1; all bits set for 32
    int m_SlaveDataMode = 0;
    int m_HasSubIndex = 0;
    int m_SubIndexMin = 0;
    int m_SubIndexMax = 0;
    int m_SubIndexDataMode = 0;

    // The slave length as a shift count that is defined for a 32-bit value.
    int SlaveShift() const;
};
