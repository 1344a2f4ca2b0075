#pragma once

#include <QString>
#include <QStringList>

// Conversions between the texts of the protocol library and the communication
// pages, the list positions that the port settings store, and the values that
// the compiled PortRecord carries. Every routine reports an unknown text or
// position in a message box and returns kNotSupported, which is none of its
// table's values; callers store it as it is.

constexpr int kNotSupported = -1;

// Texts compared after upper-casing, so the library files may use any case.
int TransSerialType(const QString& a_Text);   // "RS232" 0, "RS485"/"RS485-2" 1, "RS422"/"RS485-4" 2
int TransBaudRate(const QString& a_Text);     // "1200" 0 .. "187500" 8
int TransDataBit(const QString& a_Text);      // "7" 0, "8" 1
int TransStopBit(const QString& a_Text);      // "1" 0, "2" 1
int TransAddressWidth(const QString& a_Text); // "BIT" 0, "WORD" 1, "DWORD" 2
int TransDataMode(const QString& a_Text);     // "OCT" 0, "DEC" 1, "HEX" 2
int TransAddressMode(const QString& a_Text);  // "BIT" 0, "BYTE" 1, "WORD" 2, "DWORD" 3

// "RS232", "RS485", "RS422", or "ERROR" for any other type.
QString SerialTypeToText(int a_Type);

namespace CommuUtils {
int SerialTypeCompileValue(int a_Position); // 0: 0, 1: 2, 2: 1
int BaudRateCompileValue(int a_Position);   // 0..8: 1200 .. 187500
int DataBitCompileValue(int a_Position);    // 0: 7, 1: 8
int VerifyBitCompileValue(int a_Position);  // 0: 'N', 1: 'O', 2: 'E'
int StopBitCompileValue(int a_Position);    // 0: 1, 1: 2
} // namespace CommuUtils

// Entries of the serial settings' drop-down lists, in list-position order.
QStringList BaudRateTexts();
QStringList DataBitTexts();
QStringList StopBitTexts();
QStringList ParityTexts();
