/*
 * Reads a hardware description from an XML file and answers questions about its communication
 * ports. Loading fills a separate object, checks its ranges and only then replaces the current
 * settings, so a failed load changes nothing. Ports without a usable interface are dropped on the
 * way in, and the rest are sorted by identifier, on which the port lookups rely.
 */
#include "CHardwareConfig.h"

#include "CXmlDocumentWrapper.h"
#include "LibraryLimits.h"
#include "MessageSink.h"
#include "CXmlNodeListWrapper.h"
#include "XmlValues.h"

#include <algorithm>

namespace {

int IsEnabled(const CXmlNodeWrapper& a_Port, const char* a_Attribute)
{
    return XmlAttributeIs(a_Port, QLatin1String(a_Attribute), QStringLiteral("Enable"));
}

// A port entry is kept when its identifier is 0..3 and its type offers at
// least one enabled interface; ports of other types are dropped.
bool ReadPort(const CXmlNodeWrapper& a_Node, HardwarePort& a_Port)
{
    a_Port.m_Id = XmlIntAttribute(a_Node, QStringLiteral("id"));
    a_Port.m_Type = a_Node.GetValue(QStringLiteral("type"));
    a_Port.m_DeviceName = a_Node.GetValue(QStringLiteral("devicename"));
    // A rejected port may be partly filled by now; ReadPorts discards it.
    if (a_Port.m_Id < 0 || a_Port.m_Id > 3)
        return false;
    if (a_Port.m_Type == QLatin1String("serial")) {
        a_Port.m_Rs232 = IsEnabled(a_Node, "rs232");
        a_Port.m_Rs485_2 = IsEnabled(a_Node, "rs485-2");
        a_Port.m_Rs485_4 = IsEnabled(a_Node, "rs485-4");
        // One enabled interface is enough: a serial port with just rs485-2 enabled is kept, one
        // with all three off is dropped.
        return a_Port.m_Rs232 || a_Port.m_Rs485_2 || a_Port.m_Rs485_4;
    }
    if (a_Port.m_Type == QLatin1String("can")) {
        a_Port.m_Can = IsEnabled(a_Node, "can");
        return a_Port.m_Can != 0;
    }
    return false;
}

} // namespace

int CHardwareConfig::Load(const QString& a_Path)
{
    CXmlDocumentWrapper document;
    if (!document.Load(a_Path)) {
        ShowMessage(QStringLiteral("Error Load XML: %1").arg(a_Path));
        return 0;
    }
    // A fresh object also keeps keys and ports of an earlier load from mixing with the new ones,
    // since the readers append to their lists.
    CHardwareConfig loaded;
    const CXmlNodeWrapper root = document.AsNode();
    loaded.ReadRoot(root);
    loaded.ReadKeys(root);
    loaded.ReadPorts(root);

    // Must run after all the readers, because it checks what they stored; the text it returns
    // names the offending value.
    const QString outOfRange = loaded.CheckRanges();
    if (!outOfRange.isEmpty()) {
        ShowValueOutOfRange(a_Path, outOfRange);
        return 0;
    }
    *this = std::move(loaded);
    return 1;
}

// Returns the first value out of range, or an empty string when all fit. Resolutions are tested
// before keys, and their lower bound of 1 refuses a screen of 0 dots.
QString CHardwareConfig::CheckRanges() const
{
    // Element rectangles are compiled as bytes; a function key's code has 6
    // bits of its compiled record.
    const RangeCheck checks[] = {
        {"screen/resolution_x", m_ResolutionX, kMaxScreenDots, 1},
        {"screen/resolution_y", m_ResolutionY, kMaxScreenDots, 1},
    };
    QString failure = FirstOutOfRange(checks);
    for (const HardwareKey& key : m_Keys)
        if (failure.isEmpty() && (key.m_Code < 0 || key.m_Code > kMaxKeyCode))
            failure = QStringLiteral("keys/key %1 id = %2 (0..%3)").arg(key.m_Name).arg(key.m_Code).arg(kMaxKeyCode);
    return failure;
}

void CHardwareConfig::ReadRoot(const CXmlNodeWrapper& a_Root)
{
    m_Version = XmlIntAttribute(a_Root, QStringLiteral("version"));
    m_Id = XmlIntAttribute(a_Root, QStringLiteral("id"));
    m_Name = a_Root.GetValue(QStringLiteral("name"));
    // The attribute is looked up under exactly this spelling, so the hardware files must use it
    // too.
    m_Description = a_Root.GetValue(QStringLiteral("discription"));

    const CXmlNodeWrapper screen = a_Root.FindNode(QStringLiteral("screen"));
    m_ScreenSize = screen.GetValue(QStringLiteral("size"));
    m_ResolutionX = XmlIntAttribute(screen, QStringLiteral("resolution_x"));
    m_ResolutionY = XmlIntAttribute(screen, QStringLiteral("resolution_y"));
    m_Palette = XmlIntAttribute(screen, QStringLiteral("palette"));

    const CXmlNodeWrapper hardware = a_Root.FindNode(QStringLiteral("hardware"));
    // This count is taken from the file as stated; it is not compared with the number of entries
    // that ReadKeys collects.
    m_KeyCount = XmlIntAttribute(hardware, QStringLiteral("key"));
    m_Touch = XmlAttributeIs(hardware, QStringLiteral("touch"), QStringLiteral("true"));
    m_Encoder = XmlAttributeIs(hardware, QStringLiteral("encoder"), QStringLiteral("true"));

    m_HwFile = a_Root.FindNode(QStringLiteral("HWFile")).GetText();
    m_HwFile2 = a_Root.FindNode(QStringLiteral("HWFile_2")).GetText();
}

// Keys stay in file order, and nothing merges entries that share an identifier.
void CHardwareConfig::ReadKeys(const CXmlNodeWrapper& a_Root)
{
    const CXmlNodeListWrapper keys = a_Root.FindNode(QStringLiteral("keys")).FindNodes(QStringLiteral("key"));
    for (int i = 0; i < keys.Count(); ++i)
        m_Keys.append({XmlIntAttribute(keys.Node(i), QStringLiteral("id")), keys.Node(i).GetValue(QStringLiteral("text"))});
}

void CHardwareConfig::ReadPorts(const CXmlNodeWrapper& a_Root)
{
    const CXmlNodeListWrapper ports = a_Root.FindNodes(QStringLiteral("port"));
    for (int i = 0; i < ports.Count(); ++i) {
        // A new port each time round keeps the flags of one entry from leaking into the next.
        HardwarePort port;
        if (ReadPort(ports.Node(i), port))
            m_Ports.append(std::move(port));
    }
    // Entries with the same identifier keep their file order, so GetPortDeviceName answers with
    // the one listed first.
    std::stable_sort(m_Ports.begin(), m_Ports.end(),
                     [](const HardwarePort& a, const HardwarePort& b) { return a.m_Id < b.m_Id; });
}

QString CHardwareConfig::GetPortDeviceName(int a_PortId) const
{
    for (const HardwarePort& port : m_Ports)
        if (port.m_Id == a_PortId)
            return port.m_DeviceName;
    // An empty string means no kept port has this identifier; a port without a device name can
    // look the same.
    return {};
}

// When several ports name the same device, the lowest identifier wins because the list is sorted:
// a match on ports 2 and 1 gives 1. As 0 is a valid port, -1 stands for no match.
int CHardwareConfig::FindPortByDeviceName(const QString& a_DeviceName) const
{
    for (const HardwarePort& port : m_Ports)
        if (port.m_DeviceName == a_DeviceName)
            return port.m_Id;
    return -1;
}
