/*
 * Decides whether a project fits a panel by comparing the image and its header with a fixed size
 * on model 2, or with what firmware and a second driver leave free on model 1.
 */
#include "PackageCapacity.h"

namespace {

// The image carries a 16-byte header of the panel's own in front of it.
constexpr qint64 kImageHeader = 16;
constexpr qint64 kModel2Memory = 0x20000;
constexpr qint64 kModel1Memory = 0x1A000;
constexpr qint64 kModel1MemoryWithSecondDriver = 0x18800;
constexpr qint64 kKilobyte = 1024;

} // namespace

Capacity CheckPackageCapacity(int a_ModelClass, quint32 a_FirmwareLength, quint32 a_ImageLength,
                              bool a_SecondDriver)
{
    const qint64 needed = qint64(a_ImageLength) + kImageHeader;
    if (a_ModelClass == 2)
        return needed <= kModel2Memory ? Capacity::Fits : Capacity::TooLarge;
    if (a_ModelClass != 1)
        return Capacity::UnknownModel;
    const qint64 firmware = a_FirmwareLength;
    // Adds one unless the length is a multiple of 1024: 767 gives 0 + 1, 768 gives 1 + 1, 1024
    // gives 1 + 0.
    const qint64 kilobytes = (firmware + 256) / kKilobyte + (firmware % kKilobyte ? 1 : 0);
    const qint64 memory = a_SecondDriver ? kModel1MemoryWithSecondDriver : kModel1Memory;
    return needed <= memory - kKilobyte * kilobytes ? Capacity::Fits : Capacity::TooLarge;
}
