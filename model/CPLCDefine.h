#pragma once

#include "RegisterType.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class CXmlNodeWrapper;

// The protocol's timing and packing values ("SerialPort" of a protocol file),
// the defaults of a port's advanced communication settings.
struct ProtocolTiming
{
    int m_ResponseTimeout = 0;      // "PLCResponceTimeout", ms
    int m_ProtocolTimeout1 = 0;
    int m_ProtocolTimeout2 = 0;
    int m_PacketMaxWord = 0;        // "PackegMaxWord"
    int m_PacketMaxBit = 0;         // "PackegMaxBit"
    int m_WordsBrokeInterval = 0;
    int m_BitsBrokeInterval = 0;
    int m_CommunicationInterval = 0; // ms
};

// The default line settings of a protocol ("DefaultParam"), as list positions
// of the port settings.
struct SerialDefaults
{
    int m_SerialType = 0;
    int m_BaudIndex = 0;
    int m_DataBitsIndex = 0;
    int m_Parity = 0;
    int m_StopBitsIndex = 0;
};

// One PLC protocol read from its protocol file: identifier and name, station
// numbers, whether the panel is the slave, default serial settings, timing
// values and the PLC's register types. A new definition is empty.
class CPLCDefine
{
public:
    CPLCDefine() = default;
    virtual ~CPLCDefine() = default;

    // Replaces the whole definition by the file's content and returns 1. A file
    // that cannot be read or parsed ("Error Load XML: %s"), or whose values do
    // not fit the compiled records, is reported and gives 0 with the
    // definition unchanged.
    int Load(const QString& a_Path);

    // Empties the definition.
    void Clear();

    // Bit register names (a_Bit nonzero), or word then double-word names; each
    // in file order, appended to a_Names.
    void GetRegisterNames(int a_Bit, QStringList& a_Names) const;
    // The register type of that name among the bit registers (a_Bit nonzero)
    // or the word and double-word registers; nullptr when absent.
    const RegisterType* FindRegister(int a_Bit, const QString& a_Name) const;
    int HasRegisters() const;

    int GetId() const { return m_Id; }
    const QString& GetName() const { return m_Name; }
    const QStringList& GetSupportPlc() const { return m_SupportPlc; }
    int GetStationMax() const { return m_StationMax; }
    int GetStationMin() const { return m_StationMin; }
    int GetStationDefault() const { return m_StationDefault; }
    int IsPanelSlave() const { return m_PanelIsSlave; }
    const SerialDefaults& GetSerialDefaults() const { return m_SerialDefaults; }
    const ProtocolTiming& GetTiming() const { return m_Timing; }
    const QList<RegisterType>& GetRegisters(int a_Width) const;

private:
    struct RegisterRef
    {
        int m_Width = 0;
        qsizetype m_Index = 0;
    };

    void ReadRoot(const CXmlNodeWrapper& a_Root);
    void ReadRegisters(const CXmlNodeWrapper& a_Root);
    QString CheckRanges() const;

    int m_Id = 0;
    QString m_Name;
    QStringList m_SupportPlc;
    int m_StationMax = 0;
    int m_StationMin = 0;
    int m_StationDefault = 0;
    int m_PanelIsSlave = 0;
    SerialDefaults m_SerialDefaults;
    ProtocolTiming m_Timing;
    QList<RegisterType> m_Registers[3];     // by width: bit, word, double word
    QMap<QString, RegisterRef> m_BitNames;
    QMap<QString, RegisterRef> m_WordNames; // word and double-word registers
};
