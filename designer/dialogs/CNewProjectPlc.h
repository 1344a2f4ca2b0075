#pragma once

#include <QWizardPage>

#include <array>
#include <functional>

class CHardwareConfig;
class CNewProjectPlcCan;
class CNewProjectPlcCom;
class CWX700Project;
class QTabBar;
struct HardwarePort;

// The protocol page: one tab per port of the panel model, a serial port's
// settings or the CAN port's on each.
class CNewProjectPlc : public QWizardPage
{
public:
    // a_Hardware gives the model whose ports the page shows; a_StartTab the
    // tab it opens on.
    CNewProjectPlc(std::function<const CHardwareConfig*()> a_Hardware, int a_StartTab, QWidget* a_Parent = nullptr);

    // Creates the port pages on the first activation (in modify mode then
    // filled from the active project), then lists the model's ports.
    void initializePage() override;
    bool IsInitialised() const { return m_Initialised; }
    void SetModifyMode(bool a_Modify) { m_ModifyMode = a_Modify; }

    // Writes the four ports of the project; a page never shown leaves them
    // all unused.
    int ApplyToProject(CWX700Project& a_Project);
    void LoadFromProject(CWX700Project& a_Project);

    QTabBar* Tabs() const { return m_pTabs; }
    // Serial port page 0..2 (none before the first activation).
    CNewProjectPlcCom* ComPage(int a_Port) const { return m_ComPages[size_t(a_Port)]; }
    CNewProjectPlcCan* CanPage() const { return m_pCanPage; }

private:
    void CreatePortPages();
    void ShowSelectedPort();
    const HardwarePort* PortAt(int a_Tab) const;

    std::function<const CHardwareConfig*()> m_Hardware;
    int m_StartTab;
    bool m_Initialised = false;
    bool m_ModifyMode = false;
    QTabBar* m_pTabs = nullptr;
    QWidget* m_pPortArea = nullptr;
    std::array<CNewProjectPlcCom*, 3> m_ComPages{};
    CNewProjectPlcCan* m_pCanPage = nullptr;
};
