#pragma once

#include "PackageSources.h"
#include "Types.h"

#include "CByteArray.h"

#include <QByteArray>

class QIODevice;

// Writes the download package that the loader sends to the panel: a 108-byte
// header, a table of two driver entries and the parts (image, the drivers of
// serial ports 0 and 1, the firmware for device models 1 and 2), each padded
// with zeros to a multiple of 4. Every value is little-endian.
//
// The package is written to a temporary file beside its final name and
// renamed over it only when every part was written, so a failed build never
// leaves a package that looks complete; a package left by an earlier build is
// removed then, so the loader cannot be handed a stale one.
class CDownloadPackageWriter
{
public:
    static constexpr int kHeaderSize = 108;
    static constexpr int kEntrySize = 20;
    static constexpr int kEntryCount = 2;
    static constexpr int kFirstPartOffset = kHeaderSize + kEntryCount * kEntrySize;
    static constexpr qint64 kDriverHeaderSize = 16;

    // 1 when the package was written, 0 when a file could not be created,
    // opened or read (each reported when it happens).
    static BOOL WriteDownloadPackage(const QString& a_PackagePath, const PackageSources& a_Sources);

    // Copies a_Source from byte a_Skip on to the end of a_Package and pads it
    // to a multiple of 4. a_Length gets the padded length, a_Sum has the
    // copied bytes added (modulo 2^32), a_Tag gets the u16 at offset 8 of the
    // source. 0 when the source cannot be read or is shorter than a_Skip.
    static BOOL AppendFileToPackage(const QString& a_Source, qint64 a_Skip, QIODevice& a_Package,
                                    DWORD& a_Length, DWORD& a_Sum, WORD& a_Tag);

private:
    static bool WriteParts(QIODevice& a_Package, const PackageSources& a_Sources, CByteArray& a_Header,
                           CByteArray& a_Entries);
    static bool AppendFirmware(QIODevice& a_Package, const QString& a_Path, CByteArray& a_Header,
                               int a_FieldOffset);
};
