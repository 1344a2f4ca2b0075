#include "ImageTestProject.h"

#include "CArchive.h"
#include "CImageBuilder.h"
#include "CLedGE.h"
#include "CPictureGE.h"
#include "CStaticText.h"
#include "CWX700Doc.h"
#include "ElementClasses.h"
#include "ModelClasses.h"

#include <QBuffer>
#include <QtEndian>

void RegisterImageTestClasses()
{
    RegisterModelClasses();
    RegisterElementClasses();
    CRuntimeClass::Register(RUNTIME_CLASS(CLedGE));
    CRuntimeClass::Register(RUNTIME_CLASS(CStaticText));
    CRuntimeClass::Register(RUNTIME_CLASS(CPictureGE));
}

CImageTestProject::CImageTestProject()
    : m_pProject(std::make_unique<CWX700Project>()), m_pPrevious(g_CurrentProject)
{
    RegisterImageTestClasses();
    g_CurrentProject = m_pProject.get();
    g_ScreenWidth = 192;
    g_ScreenHeight = 64;
}

CImageTestProject::~CImageTestProject()
{
    g_CurrentProject = m_pPrevious;
}

CHMIFrame& CImageTestProject::AddFrame(quint16 a_Number)
{
    auto* frame = new CHMIFrame;
    frame->SetID(a_Number);
    frame->SetPrev(a_Number);
    frame->SetNext(a_Number);
    m_pProject->AddFrame(frame);
    return *frame;
}

void CImageTestProject::Place(CHMIFrame& a_Frame, CGraphElement* a_Element, int a_Left, int a_Top)
{
    a_Element->SetLeft(a_Left);
    a_Element->SetTop(a_Top);
    a_Frame.AddElement(a_Element);
}

QByteArray CImageTestProject::Compile()
{
    CByteArray image;
    CImageBuilder().Build(*m_pProject, image);
    return image.Bytes();
}

void CImageTestProject::Reopen()
{
    std::unique_ptr<CWX700Project> copy = ProjectFromFile(ProjectFileOf(*m_pProject));
    g_CurrentProject = copy.get();
    m_pProject = std::move(copy);
}

QByteArray ProjectFileOf(CWX700Project& a_Project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar.WriteObject(&a_Project);
    ar.Close();
    return buffer.data();
}

std::unique_ptr<CWX700Project> ProjectFromFile(const QByteArray& a_Bytes)
{
    QBuffer buffer;
    buffer.setData(a_Bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    return ar.ReadNew<CWX700Project>();
}

quint8 ImageU8(const QByteArray& a_Image, quint32 a_Offset)
{
    return quint8(a_Image.at(a_Offset));
}

quint16 ImageU16(const QByteArray& a_Image, quint32 a_Offset)
{
    return qFromLittleEndian<quint16>(a_Image.constData() + a_Offset);
}

quint32 ImageU32(const QByteArray& a_Image, quint32 a_Offset)
{
    return qFromLittleEndian<quint32>(a_Image.constData() + a_Offset);
}

QByteArray HexBytes(const char* a_Text)
{
    return QByteArray::fromHex(QByteArray(a_Text).replace(' ', ""));
}
