#pragma once

#include <QtGlobal>

// Where one part lies in a download package and what its erase command
// carries: offset and length in the file, its byte sum and its tag.
struct PackagePart {
    quint32 m_Offset = 0;
    quint32 m_Length = 0;
    quint16 m_Tag = 0;
    quint32 m_ByteSum = 0;
};

// The part types of the erase command.
namespace PartType {
enum : quint8 { Firmware = 1, UserData = 2, FirstDriver = 3, LaterDriver = 4 };
}
