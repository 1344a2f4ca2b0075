/*
 * Supplies the surroundings that a panel needs in a test. A global environment creates the
 * QApplication and registers the classes before the first test runs. Each test bench then builds a
 * project, makes it the current one and puts recording windows in place of the application's.
 * Panels are hosted in the bench's window, and what they send is read back from the recorded
 * messages and the modified flag.
 */
#include "PanelTestSupport.h"

#include "ArchiveBytes.h"
#include "CArchive.h"
#include "CByteArray.h"
#include "CGraphElement.h"
#include "CWX700Project.h"
#include "ElementClasses.h"
#include "ModelClasses.h"
#include "ProjectLibraryState.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace {

// One application for the test program, with the project classes registered.
class CPanelEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // QApplication keeps references to argc and argv, so they must outlive this call.
        static int argc = 1;
        static char name[] = "panels_test";
        static char* argv[] = {name, nullptr};
        m_pApp = std::make_unique<QApplication>(argc, argv);
        RegisterModelClasses();
        RegisterElementClasses();
    }
    // Destroys the application while the program is still running normally, not during static
    // destruction.
    void TearDown() override { m_pApp.reset(); }

private:
    std::unique_ptr<QApplication> m_pApp;
};

// Registered during static initialisation, before the tests start; GoogleTest takes ownership and
// deletes the environment.
const auto* const g_Environment = ::testing::AddGlobalTestEnvironment(new CPanelEnvironment);

} // namespace

// Each message is recorded and answered with 1, but only UM_ELEMENT_CHANGED sets the modified
// flag.
LRESULT CPanelWindows::SendMessage(UINT a_Message, WPARAM, LPARAM)
{
    m_Messages.append(a_Message);
    if (a_Message == UM_ELEMENT_CHANGED)
        m_bModified = true;
    return 1;
}

int CPanelWindows::Count(UINT a_Message) const
{
    return int(m_Messages.count(a_Message));
}

void CPanelWindows::Reset()
{
    m_Messages.clear();
    m_bModified = false;
}

CPanelTestBench::CPanelTestBench()
    : CPanelTestBench(Ports{})
{
}

CPanelTestBench::CPanelTestBench(Ports a_Ports, int a_ScreenWidth, int a_ScreenHeight)
{
    auto* project = new CWX700Project;
    project->m_ModelId = 1;
    // A port counts as used exactly when its protocol is not 0; kNoSuchProtocol (999) therefore
    // gives a used port.
    project->m_PortCom[0].m_Used = a_Ports.m_Com0 != 0;
    project->m_PortCom[0].m_ProtocolId = a_Ports.m_Com0;
    project->m_PortCom[1].m_Used = a_Ports.m_Com1 != 0;
    project->m_PortCom[1].m_ProtocolId = a_Ports.m_Com1;
    project->m_PortCan.m_Used = a_Ports.m_Can != 0;
    project->m_PortCan.m_ProtocolId = a_Ports.m_Can;
    m_Doc.SetProject(project);
    g_CurrentProject = project;
    // Takes the port records as arguments, so they must be filled in before this call.
    LoadProjectLibraryState(1, project->m_PortCom[0], project->m_PortCom[1], project->m_PortCom[2],
                            project->m_PortCan);
    m_Doc.SetPanelSize(a_ScreenWidth, a_ScreenHeight);
    m_Windows.m_pDoc = &m_Doc;
    new QVBoxLayout(&m_Window);
}

CPanelTestBench::~CPanelTestBench()
{
    // Runs before the members are destroyed, so the global pointer is cleared while m_Doc still
    // exists.
    ResetProjectLibraryState();
    g_CurrentProject = nullptr;
}

void CPanelTestBench::Host(QWidget* a_pPanel)
{
    // The layout makes the panel a child of m_Window, which deletes it unless the panel is
    // destroyed first.
    m_Window.layout()->addWidget(a_pPanel);
    a_pPanel->show();
    m_Window.show();
    QApplication::setActiveWindow(&m_Window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_Window));
}

QByteArray CompiledRect(CGraphElement& a_Element)
{
    CByteArray image;
    a_Element.CompileRect(image);
    // This constructor copies the bytes, so the result stays valid after image is gone.
    return QByteArray(reinterpret_cast<const char*>(image.GetData()), qsizetype(image.GetSize()));
}

QByteArray ElementRecordBytes(CGraphElement& a_Element)
{
    return StoreArchive([&](CArchive& ar) { a_Element.Serialize(ar); });
}
