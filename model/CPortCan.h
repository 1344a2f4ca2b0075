#pragma once

#include "CObject.h"

#include <QtGlobal>

class CArchive;
class CByteArray;

// The settings of the project's CAN port (port number 3): whether it is in use
// and the protocol spoken on it. It compiles into no record of its own.
class CPortCan : public CObject
{
    DECLARE_SERIAL(CPortCan)

public:
    CPortCan() = default;

    void Serialize(CArchive& ar) override;

    // A CAN port appends nothing to the image; section 1 only counts it.
    virtual void Compile(CByteArray& a_Image) const;

    quint32 m_Used = 0;
    quint32 m_PortNumber = 3;
    quint32 m_ProtocolId = 0;
};
