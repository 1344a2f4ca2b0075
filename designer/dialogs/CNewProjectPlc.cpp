/*
 * Shows one tab per port of the chosen panel model and moves the settings between the port pages
 * and a project. The wizard calls initializePage() on entry; the first call creates three serial
 * pages and one CAN page, and each call rebuilds the tabs. Tabs follow the order of the model's
 * port list, while pages are found by the port's id. The model is asked for afresh through
 * m_Hardware at each use, so a change of model is picked up.
 */
#include "CNewProjectPlc.h"

#include "AppWindows.h"
#include "CHardwareConfig.h"
#include "CNewProjectPlcCan.h"
#include "CNewProjectPlcCom.h"
#include "CWX700Project.h"

#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr int kCanPortId = 3;

} // namespace

CNewProjectPlc::CNewProjectPlc(std::function<const CHardwareConfig*()> a_Hardware, int a_StartTab,
                               QWidget* a_Parent)
    : QWizardPage(a_Parent)
    , m_Hardware(std::move(a_Hardware))
    , m_StartTab(a_StartTab)
    , m_pTabs(new QTabBar(this))
    , m_pPortArea(new QWidget(this))
{
    setTitle(QStringLiteral("新建工程向导-选择通讯协议"));
    m_pTabs->setObjectName(QStringLiteral("PortTabs"));
    m_pTabs->setExpanding(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(m_pTabs, 0, Qt::AlignLeft);
    layout->addWidget(m_pPortArea, 1);
    connect(m_pTabs, &QTabBar::currentChanged, this, &CNewProjectPlc::ShowSelectedPort);
}

// Must run only once, as it gives the port area its layout and fills the page pointers. The
// project is loaded here rather than on each entry, so coming back to the page does not overwrite
// the user's edits.
void CNewProjectPlc::CreatePortPages()
{
    auto* stack = new QStackedLayout(m_pPortArea);
    // StackAll leaves the visibility of the pages to ShowSelectedPort(), which hides and shows
    // them itself.
    stack->setStackingMode(QStackedLayout::StackAll);
    for (int port = 0; port < 3; ++port) {
        m_ComPages[size_t(port)] = new CNewProjectPlcCom(port, m_pPortArea);
        stack->addWidget(m_ComPages[size_t(port)]);
    }
    m_pCanPage = new CNewProjectPlcCan(m_pPortArea);
    stack->addWidget(m_pCanPage);
    m_Initialised = true;
    if (m_ModifyMode) {
        if (CWX700Project* project = GetActiveProject())
            LoadFromProject(*project);
    }
}

void CNewProjectPlc::initializePage()
{
    if (!m_Initialised)
        CreatePortPages();
    // Removing and adding tabs changes the current tab, and each change would call
    // ShowSelectedPort() on a half-built list. The signals are held back and the final tab is
    // shown by one direct call below.
    const QSignalBlocker blocker(m_pTabs);
    while (m_pTabs->count() > 0)
        m_pTabs->removeTab(0);
    if (const CHardwareConfig* hardware = m_Hardware()) {
        for (const HardwarePort& port : hardware->m_Ports)
            m_pTabs->addTab(port.m_DeviceName);
    }
    // A start tab the model does not have opens the first one.
    m_pTabs->setCurrentIndex(m_StartTab >= 0 && m_StartTab < m_pTabs->count() ? m_StartTab : 0);
    ShowSelectedPort();
}

// The pointer refers into the model's own port list, so use it at once and do not keep it beyond a
// change of model.
const HardwarePort* CNewProjectPlc::PortAt(int a_Tab) const
{
    const CHardwareConfig* hardware = m_Hardware();
    if (!hardware || a_Tab < 0 || a_Tab >= hardware->m_Ports.size())
        return nullptr;
    return &hardware->m_Ports[a_Tab];
}

// The pages must exist before this runs. With tab 1 holding a port of id 3, it is the CAN page
// that appears, not serial page 1; an id outside 0..3 shows no page.
void CNewProjectPlc::ShowSelectedPort()
{
    for (QWidget* page : m_ComPages)
        page->hide();
    m_pCanPage->hide();
    const HardwarePort* port = PortAt(m_pTabs->currentIndex());
    if (!port)
        return;
    if (port->m_Id >= 0 && port->m_Id < 3) {
        CNewProjectPlcCom* page = m_ComPages[size_t(port->m_Id)];
        page->SetPortCapabilities(*port);
        page->show();
    } else if (port->m_Id == kCanPortId) {
        m_pCanPage->show();
    }
}

int CNewProjectPlc::ApplyToProject(CWX700Project& a_Project)
{
    // All four ports are cleared first, because the loop below reaches only the ports this model
    // has.
    for (int port = 0; port < 3; ++port)
        a_Project.GetPortCom(port)->m_Used = 0;
    a_Project.GetPortCan()->m_Used = 0;
    if (!m_Initialised)
        return 1;
    const CHardwareConfig* hardware = m_Hardware();
    if (!hardware)
        return 1;
    for (const HardwarePort& port : hardware->m_Ports) {
        if (port.m_Id >= 0 && port.m_Id < 3) {
            CNewProjectPlcCom* page = m_ComPages[size_t(port.m_Id)];
            // The user may never have opened this tab, and until the capabilities are set the
            // page's serial type list is empty and would give no type to store.
            page->SetPortCapabilities(port);
            if (!page->ApplyToPort(*a_Project.GetPortCom(port.m_Id)))
                return 0;
        } else if (port.m_Id == kCanPortId && !m_pCanPage->ApplyToPort(*a_Project.GetPortCan())) {
            return 0;
        }
    }
    return 1;
}

// Needs the pages to exist. Capabilities go in before the stored settings, since a serial type can
// be selected only if the list holds it.
void CNewProjectPlc::LoadFromProject(CWX700Project& a_Project)
{
    const CHardwareConfig* hardware = m_Hardware();
    if (!hardware)
        return;
    for (const HardwarePort& port : hardware->m_Ports) {
        if (port.m_Id >= 0 && port.m_Id < 3) {
            CNewProjectPlcCom* page = m_ComPages[size_t(port.m_Id)];
            page->SetPortCapabilities(port);
            page->LoadFromProject(a_Project);
        }
    }
}
