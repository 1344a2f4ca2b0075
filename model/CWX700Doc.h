#pragma once

#include "CXmlPersist.h"
#include "OldProjectImport.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class CArchive;
class CGraphElement;
class CHMIFrame;
class CWX700Project;

// The designer's one document: holds the current project, the frame being
// edited and the panel size; reads and writes the project file; knows
// whether the project has unsaved changes; keeps the main window's title.
class CWX700Doc : public CXmlPersist
{
public:
    CWX700Doc() = default;
    CWX700Doc(const CWX700Doc&) = delete;
    CWX700Doc& operator=(const CWX700Doc&) = delete;
    ~CWX700Doc() override;

    CWX700Project* GetProject() const { return m_pProject; }
    // Takes ownership; a different project held before is deleted.
    void SetProject(CWX700Project* a_Project);
    CHMIFrame* GetCurrentFrame() const { return m_pCurrentFrame; }
    void SetCurrentFrame(CHMIFrame* a_Frame) { m_pCurrentFrame = a_Frame; }
    CHMIFrame* FindFrame(quint16 a_ID) const;

    // Sets the panel size in dots, the process-wide screen size and the
    // derived quarter and canvas sizes.
    void SetPanelSize(int a_Width, int a_Height);
    // The canvas size in view pixels.
    QSize GetDerivedSize() const { return QSize(m_CanvasWidth, m_CanvasHeight); }
    QSize GetPanelSize() const { return QSize(m_PanelWidth, m_PanelHeight); }

    int AddElement(CGraphElement* a_Element);
    int RemoveElement(CGraphElement* a_Element);
    // The frame becomes the current frame only when the project takes it.
    int AddFrame(CHMIFrame* a_Frame);
    int RemoveFrame(CHMIFrame* a_Frame);
    // The topmost element of the current frame under the point (in dots).
    CGraphElement* ElementAt(const QPoint& a_Point) const;

    // Deletes the project; clears the current frame, the modified flag, the
    // process-wide references to the project and the designer's elements on
    // the clipboard.
    void ResetProject();

    // Writes the project file. The file is written beside the old one and
    // replaces it only once complete, so a failed save leaves it intact.
    // final: the project takes the path, and the document counts as saved.
    int SaveTo(const QString& a_Path, int a_Final);
    int OnSaveDocument(const QString& a_Path);
    int OnOpenDocument(const QString& a_Path);
    // Copies the template to the new path and opens the copy in place of the
    // current project. 1 when the copy is open; 0 when the user kept the
    // current project (cancelled its save question) or the copy failed.
    int OpenTemplateCopy(const QString& a_TemplatePath, const QString& a_NewPath);
    // 1 when the project may be closed (saved, unchanged, or the user said
    // so), 0 to cancel.
    int SaveModified();

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool a_Modified = true);
    void UpdateTitle();
    QString GetTitle() const { return m_Title; }
    QString GetPathName() const { return m_PathName; }

    void Serialize(CArchive& ar);

    // The old-project import: reads the root of "sys.xml" in the current
    // folder. No project results, and the document's path, title and
    // modified flag stay as they are; the result says what was found.
    SysFileImport LoadSysFile();
    // Reads the old project's root: its PLC is looked up in the legacy
    // catalogue (g_CurrentLegacyPlc); no project is made. Always 1.
    int ReadXml(CXmlNodeWrapper a_Element) override;

    // Closes the current project the way the main window does and answers
    // false when the user cancelled; the designer binds it. Unbound,
    // OpenTemplateCopy resets the document itself.
    static std::function<bool()> s_CloseProject;
    // Told the path of every project file the document opened, so that the
    // designer's recent-file list holds it (a template copy as well as a file
    // the user chose).
    static std::function<void(const QString&)> s_ProjectFileOpened;

private:
    void DeleteProject();
    // Writes the project to a_Path through a file that replaces it when
    // complete; false with a_Error set when anything fails.
    bool WriteProjectFile(const QString& a_Path, QString& a_Error);
    // True when writing the project now would give the bytes of its file.
    bool MatchesSavedFile();

    CWX700Project* m_pProject = nullptr;
    CHMIFrame* m_pCurrentFrame = nullptr;
    int m_PanelWidth = 0;
    int m_PanelHeight = 0;
    int m_QuarterWidth = 0;
    int m_QuarterHeight = 0;
    int m_CanvasWidth = 0;
    int m_CanvasHeight = 0;
    bool m_bModified = false;
    QString m_PathName;
    QString m_Title;
    SysFileImport m_Import;
};

// The panel size in dots, published by the document.
extern int g_ScreenWidth;
extern int g_ScreenHeight;
