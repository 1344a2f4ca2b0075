#pragma once

#include <QString>

#include <span>

// Checks of library values that the compiled records keep in fewer bits than
// the library files may give. A file with a value out of range is reported
// and refused rather than truncated silently.

constexpr int kMaxU8 = 0xFF;
constexpr int kMaxU16 = 0xFFFF;

struct RangeCheck
{
    const char* m_Name;
    int m_Value;
    int m_Max;
    int m_Min = 0;
};

// "<name> = <value>" of the first value outside its range; empty when all fit.
QString FirstOutOfRange(std::span<const RangeCheck> a_Checks);

// Reports a refused library file: "Value out of range in <path>: <what>".
void ShowValueOutOfRange(const QString& a_Path, const QString& a_What);
