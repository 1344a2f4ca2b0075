#pragma once

#include <QString>

class CAddr;

// An address as the list dialogs show it: the register name followed by the
// address (the panel's bits as word "." bit in hexadecimal; a PLC register in
// its protocol's radixes). A PLC register the port's protocol lacks shows its
// name alone.
QString AddrText(const CAddr& a_Addr);
