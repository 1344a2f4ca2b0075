/*
 * Moves the system parameters to and from the project file and compiles them into the image.
 * Compile writes a section of fixed length first, then, if the PLC control word asks for it, a
 * control block whose offset is patched back into the section.
 */
#include "CSysParam.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CByteArray.h"
#include "ImageLayout.h"

namespace {

constexpr DWORD kSysParamVersion = 2;

} // namespace

CSysParam::CSysParam()
{
    m_ControlAddr.Init(CAddr::Word, 0);
}

void CSysParam::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kSysParamVersion << m_Flags << m_StartFrame << m_SaverTime << m_SaverFrame << m_WakeLevel
           << m_PasswordMask;
        for (quint32 password : m_Passwords)
            ar << password;
        ar << m_PlcControl << m_PasswordFrame;
    } else {
        DWORD version = 0;
        ar >> version >> m_Flags >> m_StartFrame >> m_SaverTime >> m_SaverFrame >> m_WakeLevel
           >> m_PasswordMask;
        for (quint32& password : m_Passwords)
            ar >> password;
        ar >> m_PlcControl;
        // Version 1 files hold no password frame; setting 1 first also replaces the value a reused
        // object had.
        m_PasswordFrame = 1;
        if (version >= 2)
            ar >> m_PasswordFrame;
    }
    m_ControlAddr.Serialize(ar);
}

void CSysParam::Compile(CByteArray& a_Image) const
{
    const qsizetype section = a_Image.GetSize();
    AppendU32LE(a_Image, m_Flags);
    AppendU16LE(a_Image, m_StartFrame);
    AppendU16LE(a_Image, m_SaverFrame);
    AppendU16LE(a_Image, m_SaverTime);
    // Levels 0..7 are written as 1..8.
    AppendU8(a_Image, BYTE(m_WakeLevel + 1));
    AppendU8(a_Image, 0);
    AppendU16LE(a_Image, m_PasswordMask);
    AppendU16LE(a_Image, 0);
    // The fields above take 16 bytes and the passwords 32, so the offset that follows lies at byte
    // 48 of the section.
    for (quint32 password : m_Passwords)
        AppendU32LE(a_Image, password);
    AppendU32LE(a_Image, 0);  // control block offset, filled in below
    AppendU16LE(a_Image, m_PasswordFrame);
    AppendU16LE(a_Image, 0);  // reserved

    const bool switchesFrame = m_PlcControl & kPlcSwitchesFrame;
    const bool reportsFrame = m_PlcControl & kReportFrame;
    if (!switchesFrame && !reportsFrame)
        return;

    // Must run before the block is appended, while the image size still equals the block's offset.
    // For a section at image offset 0 that is 56.
    PatchU32LE(a_Image, section + kControlBlockSlot, quint32(a_Image.GetSize()));
    // The number of addresses that follow: 2 when both bits are set, otherwise 1.
    AppendU8(a_Image, BYTE(switchesFrame && reportsFrame ? 2 : 1));
    AppendU8(a_Image, 0);
    AppendU16LE(a_Image, quint16(m_PlcControl));

    // The frame number the PLC writes comes first; where the panel reports
    // its frame follows it, or is the control address itself.
    CAddr address;
    address.CopyFrom(m_ControlAddr);
    if (switchesFrame) {
        address.Compile(a_Image);
        // Moves past the registers just compiled: from word address 100 with a register count of
        // 1, the reported frame goes to 101.
        address.m_WordAddr += address.GetRegisterCount();
    }
    if (reportsFrame)
        address.Compile(a_Image);
}
