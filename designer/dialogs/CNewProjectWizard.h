#pragma once

#include "PortChangeCheck.h"

#include <QWizard>

class CHardwareConfig;
class CNewProjectHmi;
class CNewProjectName;
class CNewProjectPlc;
class CWX700Project;

// The new-project wizard: name and folder, panel model, and the protocol of
// each port of the model. Finish, from any page, writes the new project at
// once (a copy of the model's template project, or a new one) and opens it.
// In modify mode the wizard shows the protocol page alone and changes the
// ports of the open project.
class CNewProjectWizard : public QWizard
{
public:
    enum class Mode { NewProject, ModifyComm };

    // a_StartTab: the port tab the protocol page opens on.
    CNewProjectWizard(Mode a_Mode, int a_StartTab, QWidget* a_Parent = nullptr);

    // The model the protocol page shows: the open project's in modify mode,
    // else the one chosen on the model page.
    const CHardwareConfig* GetHardware() const;
    // Nonzero when the wizard may close.
    int Finish();
    // 0 done, 1 failed (reported; the wizard stays open), 2 the model has no
    // template project.
    int CreateFromTemplate(const QString& a_ProjectPath);

    CNewProjectName* NamePage() const { return m_pNamePage; }
    CNewProjectHmi* ModelPage() const { return m_pModelPage; }
    CNewProjectPlc* ProtocolPage() const { return m_pProtocolPage; }
    // Modify mode: Finish changed ports and reset the addresses on them.
    bool AddressesReset() const { return m_bAddressesReset; }

    void accept() override;

private:
    int FinishNewProject();
    int FinishModify();
    // Opens the template copied to the new path; false (reported, nothing
    // left open) when the document did not get the copy.
    bool OpenTemplate(const QString& a_Template, const QString& a_ProjectPath);
    // Makes the project folder unless it exists (a_Created tells which);
    // false, reported, when it cannot be made.
    bool CreateProjectFolder(const QString& a_Folder, bool& a_Created);
    // Removes the project folder when this Finish made it and it is still
    // empty; false when that failed.
    bool RemoveCreatedFolder(const QString& a_Folder, bool a_Created);

    Mode m_Mode;
    CNewProjectName* m_pNamePage = nullptr;
    CNewProjectHmi* m_pModelPage = nullptr;
    CNewProjectPlc* m_pProtocolPage = nullptr;
    PortUses m_SavedPorts{};
    bool m_bAddressesReset = false;
};

// Runs the wizard modally: a new project, or the open project's ports; the
// latter says whether the addresses on changed ports were reset
// (g_PortChanged names those ports).
void RunNewProjectWizard(QWidget* a_Parent, int a_StartTab);
bool RunModifyCommWizard(QWidget* a_Parent, int a_StartTab);
