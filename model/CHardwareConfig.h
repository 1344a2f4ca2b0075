#pragma once

#include <QList>
#include <QString>

class CXmlNodeWrapper;

// One communication port of a panel model.
struct HardwarePort
{
    int m_Id = 0;           // 0..2 serial ports, 3 the CAN port
    QString m_Type;         // "serial" or "can"
    QString m_DeviceName;   // the port's name on the panel, shown to the user
    int m_Rs232 = 0;
    int m_Rs485_2 = 0;      // RS485 two-wire, shown as RS485
    int m_Rs485_4 = 0;      // RS485 four-wire, shown as RS422
    int m_Can = 0;
};

// One key of a panel model.
struct HardwareKey
{
    int m_Code = 0;
    QString m_Name;
};

// One panel model read from a model file of the hardware library: screen,
// keys, ports and the firmware file names. A new object is empty, with the
// identifier -1.
class CHardwareConfig
{
public:
    // Largest screen side in dots: element rectangles are compiled as bytes.
    static constexpr int kMaxScreenDots = 256;
    // Largest key code: function keys compile it into 6 bits.
    static constexpr int kMaxKeyCode = 63;

    CHardwareConfig() = default;
    virtual ~CHardwareConfig() = default;

    // Replaces every field by the file's content and returns 1. A file that
    // cannot be read or parsed ("Error Load XML: %s"), or whose screen does not
    // fit the compiled records (screen size, key codes), is reported and gives 0 with the object
    // unchanged.
    int Load(const QString& a_Path);

    // The device name of the first port with that identifier; empty when none.
    QString GetPortDeviceName(int a_PortId) const;
    // The identifier of the first port of that device name (case counts); -1
    // when none.
    int FindPortByDeviceName(const QString& a_DeviceName) const;

    int m_Version = 0;
    int m_Id = -1;
    QString m_Name;
    QString m_Description;
    QString m_ScreenSize;       // inches, shown as text
    int m_ResolutionX = 0;      // dots
    int m_ResolutionY = 0;
    int m_Palette = 0;          // colour bits; 1 is monochrome
    int m_KeyCount = 0;
    int m_Touch = 0;
    int m_Encoder = 0;
    QString m_HwFile;           // firmware for device model 1
    QString m_HwFile2;          // firmware for device model 2; may be empty
    QList<HardwarePort> m_Ports; // by port identifier
    QList<HardwareKey> m_Keys;   // in file order

private:
    void ReadRoot(const CXmlNodeWrapper& a_Root);
    void ReadKeys(const CXmlNodeWrapper& a_Root);
    void ReadPorts(const CXmlNodeWrapper& a_Root);
    QString CheckRanges() const;
};
