/*
 * Resolves a register address to the record that goes into the image. The panel's registers come
 * from a small table here, those of a port from that port's PLC definition through FindRegDef.
 * Compile replaces an address whose PLC register is not found, then BuildRecord gathers id, type,
 * count and numeric address. The result depends on the port definitions at the time of the call,
 * so the same CAddr can compile differently after a protocol change.
 */
#include "CAddr.h"

#include "CArchive.h"
#include "CByteArray.h"
#include "CPLCDefine.h"
#include "CPortCan.h"
#include "CPortCom.h"
#include "CWX700Project.h"
#include "MessageSink.h"
#include "PortPlcDefines.h"

IMPLEMENT_SERIAL(CAddr, CObject, 0)

int g_PortChanged[4] = {0, 0, 0, 0};

namespace {

constexpr DWORD kAddrVersion = 2;
constexpr int kPanelBitShift = 4;
constexpr quint64 kBitIndexStep = 800000;
constexpr quint64 kWordIndexStep = 100000;

// Register unit codes: what one register number addresses.
constexpr int kUnitBit = 0;
constexpr int kUnitWord = 2;
constexpr int kUnitDoubleWord = 3;
constexpr int kUnitNone = -1;

struct PanelRegister
{
    const char16_t* m_Name;
    quint8 m_Id;
    quint8 m_ValueBytes;
};

// Bit areas have 0 value bytes, as GetRegTypeForRegPrm also gives for bits on a PLC port.
constexpr PanelRegister kPanelRegisters[] = {
    {u"LW.B", 0xF9, 0},
    {u"LW", 0xFF, 2},
    {u"RW.B", 0xF8, 0},
    {u"RW", 0xFE, 2},
};

const PanelRegister* FindPanelRegister(const QString& a_Name)
{
    for (const PanelRegister& r : kPanelRegisters)
        if (a_Name == QStringView(r.m_Name))
            return &r;
    return nullptr;
}

// An unknown code, kUnitNone included, gives 0 bytes just as a bit does; UnitBits tells them apart
// with 0 against 1.
int UnitBytes(int a_UnitCode)
{
    switch (a_UnitCode) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    default: return 0;
    }
}

int UnitBits(int a_UnitCode)
{
    return a_UnitCode == kUnitBit ? 1 : UnitBytes(a_UnitCode) * 8;
}

// The lowest-numbered used port of the current project (0, 1, 2, then CAN).
qint32 LowestUsedPort()
{
    if (!g_CurrentProject)
        return CAddr::kPanelPort;
    for (int port = 0; port < CWX700Project::kSerialPortCount; ++port)
        if (g_CurrentProject->GetPortCom(port)->m_Used)
            return port;
    if (g_CurrentProject->GetPortCan()->m_Used)
        return 3;
    return CAddr::kPanelPort;
}

void ShowNotSupported(const char* a_Routine, const QString& a_Name)
{
    ShowMessage(QStringLiteral("[CAddr::%1]Not support this register type: %2").arg(QLatin1String(a_Routine), a_Name));
}

} // namespace

CAddr::CAddr()
{
    Init(Bit, 0);
}

void CAddr::Init(quint32 a_Width, int a_PanelOnly)
{
    m_Width = a_Width;
    // The port must be settled before the station, because IsOnPanel and the definition lookup
    // below both read it.
    m_Port = a_PanelOnly ? kPanelPort : LowestUsedPort();
    m_Station = 0;
    if (!IsOnPanel())
        if (const CPLCDefine* define = GetPortPlcDefine(m_Port))
            m_Station = static_cast<quint32>(define->GetStationDefault());
    // These are panel names even when the address lands on a PLC port, where FindRegDef finds a
    // type only if the protocol has a register of that name.
    m_RegName = a_Width == Bit ? QStringLiteral("LW.B") : QStringLiteral("LW");
    m_RegName2.clear();
    m_WordAddr = 0;
    m_HasBit = a_Width == Bit ? 1 : 0;
    m_Bit = 0;
    m_HasIndex = 0;
    m_Index = 0;
    m_Code = 0;
    m_Length = a_Width == DoubleWord ? 2 : 1;
}

void CAddr::CopyFrom(const CAddr& a_Other)
{
    *this = a_Other;
}

void CAddr::Serialize(CArchive& ar)
{
    // The order of the fields is the file format: saving and loading must list them alike, and a
    // new field needs a higher version and a test when loading.
    if (ar.IsStoring()) {
        ar << kAddrVersion << m_Width << static_cast<LONG>(m_Port) << m_Station << m_RegName << m_RegName2
           << m_WordAddr << m_HasBit << m_Bit << m_Code << m_Length << m_HasIndex << m_Index;
        return;
    }
    DWORD version = 0;
    LONG port = 0;
    ar >> version >> m_Width >> port >> m_Station >> m_RegName >> m_RegName2 >> m_WordAddr >> m_HasBit >> m_Bit
        >> m_Code >> m_Length;
    m_Port = port;
    // Records below version 2 end before the index pair. Reading it anyway would consume the data
    // that follows, so these zeros stand instead.
    m_HasIndex = 0;
    m_Index = 0;
    if (version >= 2)
        ar >> m_HasIndex >> m_Index;
}

const RegisterType* CAddr::FindRegDef() const
{
    if (IsOnPanel())
        return nullptr;
    const CPLCDefine* define = GetPortPlcDefine(m_Port);
    return define ? define->FindRegister(m_Width == Bit ? 1 : 0, m_RegName) : nullptr;
}

quint8 CAddr::GetRegIdForRegPrm() const
{
    if (IsOnPanel()) {
        if (const PanelRegister* r = FindPanelRegister(m_RegName))
            return r->m_Id;
        // An unknown panel name is reported to the user and still yields id 0, so the record keeps
        // its full size.
        ShowNotSupported("GetRegIdForRegPrm", m_RegName);
        return 0;
    }
    const RegisterType* type = FindRegDef();
    return type ? static_cast<quint8>(type->m_Id) : 0;
}

quint8 CAddr::GetRegTypeForRegPrm() const
{
    int valueBytes = 0;
    if (IsOnPanel()) {
        if (const PanelRegister* r = FindPanelRegister(m_RegName))
            valueBytes = r->m_ValueBytes;
        else
            ShowNotSupported("GetRegTypeForRegPrm", m_RegName);
    } else {
        valueBytes = m_Width == Bit ? 0 : m_Width == DoubleWord ? 4 : 2;
    }
    // The unit bytes fill the upper four bits and the value bytes the lower four: a double word on
    // a PLC port with word registers gives (2 << 4) + 4 = 0x24.
    return static_cast<quint8>((UnitBytes(UnitCode()) << 4) + valueBytes);
}

int CAddr::UnitCode() const
{
    if (IsOnPanel())
        return m_Width == Bit ? kUnitBit : m_Width == DoubleWord ? kUnitDoubleWord : kUnitWord;
    // A register the protocol does not hold has no unit; its record is still
    // defined (unit bytes 0, no bit shift, not big-endian).
    const RegisterType* type = FindRegDef();
    return type ? type->m_MasterUnit : kUnitNone;
}

AddrRecord CAddr::BuildRecord() const
{
    const RegisterType* type = IsOnPanel() ? nullptr : FindRegDef();
    AddrRecord r;
    if (m_Code == 1)
        r.m_Flags |= kAddrFlagBcd;
    if (type && type->m_BigEndian)
        r.m_Flags |= kAddrFlagBigEndian;
    r.m_Port = IsOnPanel() ? kAddrPanelPort : static_cast<quint8>(m_Port);
    r.m_Station = IsOnPanel() ? 0 : static_cast<quint8>(m_Station);
    r.m_RegisterId = GetRegIdForRegPrm();
    r.m_RegisterType = GetRegTypeForRegPrm();
    // Counts values where m_Length counts words: a double word of length 2 gives 1. A bit gives 1
    // whatever its length.
    r.m_Count = static_cast<quint16>(m_Width == Bit ? 1 : m_Width == DoubleWord ? m_Length / 2 : m_Length);

    // Computed in 64 bits: a library may give a bit part of up to 32 bits, and
    // the index travels inside the 32-bit address value.
    quint64 address = m_WordAddr;
    if (m_HasBit) {
        // The bit number goes below the word address: word 3, bit 5 on the panel gives (3 << 4) +
        // 5 = 53. It is added, not masked, so a bit number too large for the shift carries into
        // the word part.
        const int shift = IsOnPanel() ? kPanelBitShift : type ? type->SlaveShift() : 0;
        address = (address << shift) + m_Bit;
    }
    // The index is added after the shift, in steps of the finished address: index 1 turns bit
    // address 53 into 800053 and word address 3 into 100003.
    if (m_HasIndex)
        address += quint64(m_Index) * (m_HasBit ? kBitIndexStep : kWordIndexStep);
    // Only the low 32 bits reach the record.
    r.m_Address = static_cast<quint32>(address);
    return r;
}

void CAddr::Compile(CByteArray& a_Image)
{
    // Init changes the object itself, so after the fallback the owner holds the panel register
    // too, not just the image. Passing 1 keeps Init from choosing a PLC port again.
    if (!IsOnPanel() && !FindRegDef())
        Init(m_Width, 1);
    BuildRecord().AppendTo(a_Image);
}

void CAddr::RevalidatePort()
{
    // The range test comes first because the panel's port is -1 and must not index the array.
    if (m_Port >= 0 && m_Port < 4 && g_PortChanged[m_Port])
        Init(m_Width, 1);
}

void CAddr::SwapPort(int a_PortA, int a_PortB)
{
    if (a_PortA == a_PortB)
        return;
    // The else is needed: with two separate tests an address moved from A to B would at once be
    // moved back.
    if (m_Port == a_PortA)
        m_Port = a_PortB;
    else if (m_Port == a_PortB)
        m_Port = a_PortA;
}

quint32 CAddr::GetRegisterCount() const
{
    const int valueBits = m_Width == Bit ? 0 : m_Width == DoubleWord ? 32 : 16;
    const int unitBits = UnitBits(UnitCode());
    // A register numbered by bits holds one bit of the value; an unknown unit
    // is taken as one register holding the whole value; a value smaller than
    // the unit still occupies one register.
    if (unitBits == 0)
        return valueBits ? 1 : 0;
    // Rounds up: 32 bits in 16-bit registers give (32 + 15) / 16 = 2, and 16 bits in a 32-bit
    // register give (16 + 31) / 32 = 1.
    return static_cast<quint32>((valueBits + unitBits - 1) / unitBits);
}
