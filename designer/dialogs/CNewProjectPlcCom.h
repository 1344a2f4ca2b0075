#pragma once

#include "PortSettingValues.h"

#include <QWidget>

#include <array>
#include <memory>

class CNumEdit;
class CPLCDefine;
class CPortCom;
class CWX700Project;
class QComboBox;
class QLabel;
class QPushButton;
struct HardwarePort;

// One serial port's tab of the protocol page: the PLC manufacturer and
// protocol from the protocol library, the line settings, the panel's station
// and the advanced values. "(未使用)" leaves the port unused.
class CNewProjectPlcCom : public QWidget
{
public:
    static constexpr int kCompatibleTexts = 7;

    CNewProjectPlcCom(int a_PortIndex, QWidget* a_Parent = nullptr);
    ~CNewProjectPlcCom() override;

    // Lists the line types that the model's port offers, keeping the one
    // shown when it is still offered (else the first).
    void SetPortCapabilities(const HardwarePort& a_Port);
    // Writes the page into the project's port of this page's index.
    int ApplyToPort(CPortCom& a_Port) const;
    void LoadFromProject(CWX700Project& a_Project);

    // The user's choices, as the lists report them.
    void OnManufacturerChanged();
    void OnProtocolChanged();
    void OnRestoreDefaults();
    void OnAdvanced();

    bool IsInUse() const { return m_InUse; }
    const CPLCDefine* Protocol() const { return m_pDefine.get(); }
    AdvancedValues& CurrentValues() { return m_Current; }
    const AdvancedValues& DefaultValues() const { return m_Defaults; }

    QComboBox* ManufacturerCombo() const { return m_pManufacturer; }
    QComboBox* ProtocolCombo() const { return m_pProtocol; }
    QComboBox* SerialTypeCombo() const { return m_pSerialType; }
    QComboBox* BaudCombo() const { return m_pBaud; }
    QComboBox* DataBitsCombo() const { return m_pDataBits; }
    QComboBox* ParityCombo() const { return m_pParity; }
    QComboBox* StopBitsCombo() const { return m_pStopBits; }
    CNumEdit* StationEdit() const { return m_pStation; }
    QLabel* CompatibleText(int a_Index) const { return m_Compatible[size_t(a_Index)]; }

protected:
    void keyPressEvent(QKeyEvent* a_Event) override;
    bool eventFilter(QObject* a_Watched, QEvent* a_Event) override;

private:
    QComboBox* AddCombo(const QString& a_Name);
    void EnableSettings(bool a_Enable);
    void ShowCompatibleModels();
    // Loads the protocol at the lists' positions; false, with the definition
    // unchanged, when it cannot be read.
    bool LoadSelectedProtocol();
    // Puts the lists back on the protocol in use (or on "(未使用)").
    void RestoreProtocolSelection();

    int m_PortIndex;
    bool m_InUse = false;
    std::unique_ptr<CPLCDefine> m_pDefine;
    // List positions of the protocol in m_pDefine (manufacturer item, protocol item).
    int m_LoadedManufacturer = 0;
    int m_LoadedProtocol = -1;
    AdvancedValues m_Current = InitialAdvancedValues();
    AdvancedValues m_Defaults = InitialAdvancedValues();

    QComboBox* m_pManufacturer = nullptr;
    QComboBox* m_pProtocol = nullptr;
    QComboBox* m_pSerialType = nullptr;
    QComboBox* m_pBaud = nullptr;
    QComboBox* m_pDataBits = nullptr;
    QComboBox* m_pParity = nullptr;
    QComboBox* m_pStopBits = nullptr;
    QLabel* m_pStationLabel = nullptr;
    CNumEdit* m_pStation = nullptr;
    QPushButton* m_pRestore = nullptr;
    QPushButton* m_pAdvanced = nullptr;
    std::array<QLabel*, kCompatibleTexts> m_Compatible{};
};
