#pragma once

#include <QString>
#include <QtGlobal>

// Numbers as text in the four data modes: 0 octal, 1 decimal (unsigned),
// 2 hexadecimal, 3 signed decimal. Parsing follows the C library's strtol:
// leading white space, an optional sign, digits up to the first other
// character; a 32-bit long.
enum DataMode : quint32 { DataModeOct = 0, DataModeDec = 1, DataModeHex = 2, DataModeDecSigned = 3 };

// 0: signed octal (wcstol, base 8); 1 and 3: 64-bit signed decimal (_wtoi64);
// 2: unsigned hexadecimal (wcstoul, base 16), where 0xFFFFFFFF (eight F
// digits, or any value too large) is reported as 0x100000000; other modes 0.
qint64 ParseByDataMode(const QString& a_Text, quint32 a_Mode);
// As ParseByDataMode, but hexadecimal 0xFFFFFFFF stays 0xFFFFFFFF.
qint64 ParseByDataModeRaw(const QString& a_Text, quint32 a_Mode);

// The low 32 bits as "%o", "%u", "%X" or "%d"; empty for other modes.
QString FormatByDataMode(qint64 a_Value, quint32 a_Mode);
// "0%o", "%lu", "%lXH" or "%ld"; empty for other modes.
QString FormatWithRadixMark(qint64 a_Value, quint32 a_Mode);

// One letter per digit needed to write a_Max in the mode's base, at least
// one: "O" base 8, "H" base 16, "D" base 10 for modes 1 and 3 and for any
// unknown mode.
QString MakeDigitMask(quint32 a_Mode, qint64 a_Max);

// The C library's wcstol (32-bit long), wcstoul (32-bit unsigned long),
// _wtoi64 and _wtoi, saturating on overflow as they do.
qint32 WcsToLong(const QString& a_Text, int a_Base);
quint32 WcsToULong(const QString& a_Text, int a_Base);
qint64 WToI64(const QString& a_Text);
qint32 WToI(const QString& a_Text);
