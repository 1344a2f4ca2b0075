#pragma once

#include <QtGlobal>

// Whether user data of a_ImageLength bytes fit the memory of a panel of
// a_ModelClass (1 or 2), given the length of the firmware the package holds
// for it and whether a second driver comes along. Computed in 64 bits, so
// lengths read from a file cannot overflow the sums.
enum class Capacity { Fits, TooLarge, UnknownModel };

Capacity CheckPackageCapacity(int a_ModelClass, quint32 a_FirmwareLength, quint32 a_ImageLength,
                              bool a_SecondDriver);
