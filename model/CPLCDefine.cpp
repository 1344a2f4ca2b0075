/*
 * Turns a protocol file into a checked definition and answers register lookups from it. Loading
 * fills a separate object in three steps: root values, then registers, then the range check; this
 * object takes over the result only when all of them succeed. Registers sit in three lists by
 * address width, and two name maps point into those lists by width and position. The bit map
 * covers width 0, while the word map covers widths 1 and 2 together, so the lists and maps must be
 * filled together.
 */
#include "CPLCDefine.h"

#include "CXmlDocumentWrapper.h"
#include "CommuUtils.h"
#include "DataModeText.h"
#include "LibraryLimits.h"
#include "MessageSink.h"
#include "XmlValues.h"

namespace {

// A register's radix: an unknown text is reported and read as decimal, so the
// address editor always has a radix to show numbers in.
int ReadDataMode(const QString& a_Text)
{
    const int mode = TransDataMode(a_Text);
    return mode == kNotSupported ? static_cast<int>(DataModeDec) : mode;
}

// Builds one register type from its node. Texts go through the Trans functions, and an address
// width they don't recognise is passed on as it is: ReadRegisters drops the type by that value.
RegisterType ReadRegisterType(const CXmlNodeWrapper& a_Node)
{
    RegisterType r;
    r.m_Id = XmlIntAttribute(a_Node, QStringLiteral("ID"));
    r.m_Name = a_Node.GetValue(QStringLiteral("Name"));
    r.m_AddressWidth = TransAddressWidth(a_Node.GetValue(QStringLiteral("AddressWidth")));

    const QString subIndexType = a_Node.GetValue(QStringLiteral("SubIndexType"));
    // The sub-index is optional: without a type text its flag, radix and limits keep the defaults
    // of a new RegisterType.
    if (!subIndexType.isEmpty()) {
        r.m_HasSubIndex = 1;
        r.m_SubIndexDataMode = ReadDataMode(subIndexType);
        r.m_SubIndexMin = XmlIntAttribute(a_Node, QStringLiteral("SubIndexMin"));
        r.m_SubIndexMax = XmlIntAttribute(a_Node, QStringLiteral("SubIndexMax"));
    }

    // Any number other than 1 counts as 0, so the flag is strictly 0 or 1.
    r.m_BigEndian = XmlIntAttribute(a_Node, QStringLiteral("BigEndian")) == 1 ? 1 : 0;
    r.m_MinAddress = XmlIntChild(a_Node, QStringLiteral("MinAddress"));
    r.m_MaxAddress = XmlIntChild(a_Node, QStringLiteral("MaxAddress"));

    const CXmlNodeWrapper mask = a_Node.FindNode(QStringLiteral("Mask"));
    const CXmlNodeWrapper master = mask.FindNode(QStringLiteral("Master"));
    r.m_MasterDataMode = ReadDataMode(master.GetValue(QStringLiteral("Type")));
    r.m_MasterUnit = TransAddressMode(master.GetValue(QStringLiteral("Mode")));

    const CXmlNodeWrapper slave = mask.FindNode(QStringLiteral("Slave"));
    const QString slaveType = slave.GetValue(QStringLiteral("Type")).toUpper();
    // Only NONE, in whatever letter case, means there is no slave part. Any other text sets the
    // flag, and ReadDataMode falls back to decimal if it doesn't know the text.
    if (slaveType != QLatin1String("NONE")) {
        r.m_HasSlave = 1;
        r.m_SlaveDataMode = ReadDataMode(slaveType);
        // The length has to be set before the maximum is worked out from it: a length of 4 gives
        // (1 << 4) - 1 = 15.
        r.m_SlaveLength = XmlIntAttribute(slave, QStringLiteral("Length"));
        r.m_SlaveMin = 0;
        // 2^length - 1 in 64 bits, kept as the 32-bit pattern: length 32 (or
        // more) gives all bits set.
        r.m_SlaveMax = static_cast<int>(static_cast<quint32>((quint64(1) << r.SlaveShift()) - 1));
    }
    return r;
}

} // namespace

int CPLCDefine::Load(const QString& a_Path)
{
    CXmlDocumentWrapper document;
    if (!document.Load(a_Path)) {
        ShowMessage(QStringLiteral("Error Load XML: %1").arg(a_Path));
        return 0;
    }
    // Everything is read into a local object, because a refused file must leave the current
    // definition as it was. Registers from an earlier load can't linger either, since the whole
    // object is replaced.
    CPLCDefine loaded;
    const CXmlNodeWrapper root = document.AsNode();
    loaded.ReadRoot(root);
    loaded.ReadRegisters(root);
    // This has to come after both reads: it needs the registers, and the station limit depends on
    // the slave flag set by ReadRoot.
    const QString outOfRange = loaded.CheckRanges();
    if (!outOfRange.isEmpty()) {
        ShowValueOutOfRange(a_Path, outOfRange);
        return 0;
    }
    *this = std::move(loaded);
    return 1;
}

void CPLCDefine::Clear()
{
    *this = CPLCDefine();
}

// Expects a newly made object: the supported PLC names are appended, not replaced.
void CPLCDefine::ReadRoot(const CXmlNodeWrapper& a_Root)
{
    m_Id = XmlIntAttribute(a_Root, QStringLiteral("ID"));
    m_Name = a_Root.GetValue(QStringLiteral("PLCName"));

    const CXmlNodeListWrapper plcs = a_Root.FindNode(QStringLiteral("SupportPLC")).FindNodes(QStringLiteral("PLC"));
    for (int i = 0; i < plcs.Count(); ++i)
        m_SupportPlc.append(plcs.Node(i).GetText());

    const CXmlNodeWrapper station = a_Root.FindNode(QStringLiteral("StationNumber"));
    m_StationMax = XmlIntChild(station, QStringLiteral("Max"));
    m_StationMin = XmlIntChild(station, QStringLiteral("Min"));
    m_StationDefault = XmlIntChild(station, QStringLiteral("Default"));

    m_PanelIsSlave =
        XmlAttributeIs(a_Root.FindNode(QStringLiteral("Droit")), QStringLiteral("Position"), QStringLiteral("Slave"));

    const CXmlNodeWrapper serial = a_Root.FindNode(QStringLiteral("SerialPort"));
    const CXmlNodeWrapper defaults = serial.FindNode(QStringLiteral("DefaultParam"));
    // Type, baud rate, data bits and stop bits are texts in the file and are stored as translated
    // values; parity alone is taken directly as a number.
    m_SerialDefaults.m_SerialType = TransSerialType(defaults.FindNode(QStringLiteral("Type")).GetText());
    m_SerialDefaults.m_BaudIndex = TransBaudRate(defaults.FindNode(QStringLiteral("Baud")).GetText());
    m_SerialDefaults.m_DataBitsIndex = TransDataBit(defaults.FindNode(QStringLiteral("ByteSize")).GetText());
    m_SerialDefaults.m_Parity = XmlIntChild(defaults, QStringLiteral("Parity"));
    m_SerialDefaults.m_StopBitsIndex = TransStopBit(defaults.FindNode(QStringLiteral("StopBits")).GetText());

    m_Timing.m_ResponseTimeout = XmlIntChild(serial, QStringLiteral("PLCResponceTimeout"));
    m_Timing.m_ProtocolTimeout1 = XmlIntChild(serial, QStringLiteral("ProtocolTimeout1"));
    m_Timing.m_ProtocolTimeout2 = XmlIntChild(serial, QStringLiteral("ProtocolTimeout2"));
    m_Timing.m_PacketMaxWord = XmlIntChild(serial, QStringLiteral("PackegMaxWord"));
    m_Timing.m_PacketMaxBit = XmlIntChild(serial, QStringLiteral("PackegMaxBit"));
    m_Timing.m_WordsBrokeInterval = XmlIntChild(serial, QStringLiteral("WordsBrokeInterval"));
    m_Timing.m_BitsBrokeInterval = XmlIntChild(serial, QStringLiteral("BitsBrokeInterval"));
    m_Timing.m_CommunicationInterval = XmlIntChild(serial, QStringLiteral("CommunicationInterval"));
}

void CPLCDefine::ReadRegisters(const CXmlNodeWrapper& a_Root)
{
    const CXmlNodeListWrapper nodes = a_Root.FindNode(QStringLiteral("REG_ADDRs")).FindNodes(QStringLiteral("REG_ADDR"));
    for (int i = 0; i < nodes.Count(); ++i) {
        RegisterType type = ReadRegisterType(nodes.Node(i));
        const int width = type.m_AddressWidth;
        // The width is used as an array index below, so anything outside 0 to 2 must be skipped
        // first.
        if (width < 0 || width > 2)
            continue; // the width text has been reported; the type joins no list
        QList<RegisterType>& list = m_Registers[width];
        // The size before the append is the position the type is about to get: the third word
        // register is stored as width 1, index 2. A position stays right when the list grows and
        // moves its elements, which a pointer would not.
        const RegisterRef ref{width, list.size()};
        auto& names = width == 0 ? m_BitNames : m_WordNames;
        names.insert(type.m_Name, ref); // a later type of the same name replaces the earlier
        list.append(std::move(type));
    }
}

QString CPLCDefine::CheckRanges() const
{
    // The compiled records keep these values in fewer bits than the file may
    // give: the protocol id in 16 bits, a PLC station in 8 (the panel's own
    // station in 16), packet sizes in 16, gaps and the interval in 8, register
    // codes in 8.
    const int stationMax = m_PanelIsSlave ? kMaxU16 : kMaxU8;
    // A station maximum of 300 passes when the panel is the slave, but otherwise exceeds the 8-bit
    // limit and the whole file is refused.
    const RangeCheck checks[] = {
        {"ID", m_Id, kMaxU16},
        {"StationNumber/Max", m_StationMax, stationMax},
        {"StationNumber/Min", m_StationMin, stationMax},
        {"StationNumber/Default", m_StationDefault, stationMax},
        {"PackegMaxWord", m_Timing.m_PacketMaxWord, kMaxU16},
        {"PackegMaxBit", m_Timing.m_PacketMaxBit, kMaxU16},
        {"WordsBrokeInterval", m_Timing.m_WordsBrokeInterval, kMaxU8},
        {"BitsBrokeInterval", m_Timing.m_BitsBrokeInterval, kMaxU8},
        {"CommunicationInterval", m_Timing.m_CommunicationInterval, kMaxU8},
    };
    // One failure is enough to refuse the file, so register identifiers are tested only while none
    // has been found, and the first bad one is named.
    QString failure = FirstOutOfRange(checks);
    for (const QList<RegisterType>& list : m_Registers)
        for (const RegisterType& r : list)
            if (failure.isEmpty() && (r.m_Id < 0 || r.m_Id > kMaxU8))
                failure = QStringLiteral("REG_ADDR %1 ID = %2").arg(r.m_Name).arg(r.m_Id);
    return failure;
}

// Reads the lists and not the maps, so the names keep file order within a width and a repeated
// name appears each time it occurs.
void CPLCDefine::GetRegisterNames(int a_Bit, QStringList& a_Names) const
{
    const auto appendNames = [&a_Names](const QList<RegisterType>& a_List) {
        for (const RegisterType& r : a_List)
            a_Names.append(r.m_Name);
    };
    if (a_Bit) {
        appendNames(m_Registers[0]);
    } else {
        appendNames(m_Registers[1]);
        appendNames(m_Registers[2]);
    }
}

// For a repeated name this gives the type read last; a word and a double-word register of the same
// name compete too. The pointer leads into this object's lists, so don't keep it across Load or
// Clear.
const RegisterType* CPLCDefine::FindRegister(int a_Bit, const QString& a_Name) const
{
    const auto& names = a_Bit ? m_BitNames : m_WordNames;
    const auto it = names.constFind(a_Name);
    if (it == names.constEnd())
        return nullptr;
    return &m_Registers[it->m_Width][it->m_Index];
}

int CPLCDefine::HasRegisters() const
{
    for (const QList<RegisterType>& list : m_Registers)
        if (!list.isEmpty())
            return 1;
    return 0;
}

const QList<RegisterType>& CPLCDefine::GetRegisters(int a_Width) const
{
    // A static empty list lets the function return a reference even for a width outside 0 to 2.
    static const QList<RegisterType> kNone;
    return a_Width >= 0 && a_Width <= 2 ? m_Registers[a_Width] : kNone;
}
