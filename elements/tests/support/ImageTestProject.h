#pragma once

#include "CByteArray.h"
#include "CWX700Project.h"

#include <QByteArray>
#include <QString>

#include <memory>

class CGraphElement;
class CHMIFrame;

// Registers every class a project file of these tests holds and binds the
// element library's image resources.
void RegisterImageTestClasses();

// A project of a 192 x 64-dot panel that is the current project while the
// object lives (picture elements draw and compile from the current
// project's library).
class CImageTestProject
{
public:
    CImageTestProject();
    CImageTestProject(const CImageTestProject&) = delete;
    CImageTestProject& operator=(const CImageTestProject&) = delete;
    ~CImageTestProject();

    CWX700Project& Project() { return *m_pProject; }
    // Adds a frame of that number (its previous and next keys lead to it).
    CHMIFrame& AddFrame(quint16 a_Number);
    // Adds the element to the frame, placed at (a_Left, a_Top); gives it back.
    template <class T>
    T& Add(CHMIFrame& a_Frame, T* a_Element, int a_Left, int a_Top)
    {
        Place(a_Frame, a_Element, a_Left, a_Top);
        return *a_Element;
    }

    QByteArray Compile();
    // The project written as a project file and read back; the copy becomes
    // the current project in place of this one.
    void Reopen();

private:
    void Place(CHMIFrame& a_Frame, CGraphElement* a_Element, int a_Left, int a_Top);

    std::unique_ptr<CWX700Project> m_pProject;
    CWX700Project* m_pPrevious;
};

// The bytes of a project file holding the project, and the project read back.
QByteArray ProjectFileOf(CWX700Project& a_Project);
std::unique_ptr<CWX700Project> ProjectFromFile(const QByteArray& a_Bytes);

// Little-endian values of an image.
quint8 ImageU8(const QByteArray& a_Image, quint32 a_Offset);
quint16 ImageU16(const QByteArray& a_Image, quint32 a_Offset);
quint32 ImageU32(const QByteArray& a_Image, quint32 a_Offset);

// Bytes from hex text; spaces are ignored.
QByteArray HexBytes(const char* a_Text);

// Fills the project with a_Frames frames (numbered from 1) of
// a_ElementsPerFrame elements each, a mixture of lamps of both shapes and all
// sizes, static texts in the dot font and in the Song face, and pictures of
// three library pictures, with repeated texts and pictures so that the image
// shares resources as a real project does.
void AddGeneratedFrames(CImageTestProject& a_Project, int a_Frames, int a_ElementsPerFrame);
