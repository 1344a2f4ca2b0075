#pragma once

#include "AddrRecord.h"
#include "CObject.h"

#include <QString>
#include <QtGlobal>

class CArchive;
class CByteArray;
struct RegisterType;

// A register address: one of the panel's own register areas (port -1: "LW",
// "RW" words and their bits "LW.B", "RW.B") or a register of the PLC on one of
// the project's ports (0..2 serial, 3 CAN), named by a register type of that
// port's protocol definition. Always embedded in its owner and written by the
// owner's direct call of Serialize.
class CAddr : public CObject
{
    DECLARE_SERIAL(CAddr)

public:
    enum Width : quint32 { Bit = 0, Word = 1, DoubleWord = 2 };
    static constexpr qint32 kPanelPort = -1;

    CAddr();

    // Resets the address to register 0 of the given width. With a_PanelOnly 0
    // the address goes to the lowest used port of the current project (with
    // its protocol's default station), else it stays on the panel's registers.
    void Init(quint32 a_Width, int a_PanelOnly);
    void CopyFrom(const CAddr& a_Other);
    void Serialize(CArchive& ar) override;

    // The register type that the address names in its port's protocol, or
    // nullptr (always nullptr for the panel's own registers).
    const RegisterType* FindRegDef() const;

    quint8 GetRegIdForRegPrm() const;
    quint8 GetRegTypeForRegPrm() const;
    AddrRecord BuildRecord() const;

    // Appends the 12-byte record; a PLC register that the port's protocol does
    // not hold first falls back to the panel's register 0 of the same width.
    virtual void Compile(CByteArray& a_Image);

    // Falls back to the panel's registers when the address's port was marked
    // as changed (g_PortChanged).
    void RevalidatePort();
    void SwapPort(int a_PortA, int a_PortB);

    // Registers that the value occupies on its port, for advancing an address
    // past a value (a bit-width address counts 0).
    quint32 GetRegisterCount() const;

    bool IsOnPanel() const { return m_Port == kPanelPort; }

    quint32 m_Width = Bit;
    qint32 m_Port = kPanelPort;
    quint32 m_Station = 0;
    QString m_RegName;
    QString m_RegName2;     // copied and saved, not used otherwise
    quint32 m_WordAddr = 0;
    quint32 m_HasBit = 0;
    quint32 m_Bit = 0;
    quint32 m_HasIndex = 0;
    quint32 m_Index = 0;
    quint32 m_Code = 0;     // 0 binary, 1 BCD
    quint32 m_Length = 1;   // number of words

private:
    int UnitCode() const;
};

// Set by the new-project wizard for every port (0..3) whose protocol it
// changed; addresses on a marked port fall back to the panel's registers when
// the project revalidates them. Cleared when a project closes.
extern int g_PortChanged[4];
