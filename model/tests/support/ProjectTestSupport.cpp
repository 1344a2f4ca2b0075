/*
 * Supplies element classes, a marker compiler and byte-level store and load helpers for the
 * project tests. The classes must be registered before a project holding them is read, since the
 * archive finds a class by its stored name.
 */
#include "ProjectTestSupport.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CWX700Project.h"
#include "ModelClasses.h"

#include <QBuffer>

IMPLEMENT_SERIAL(CTestElement, CGraphElement, 0)
IMPLEMENT_SERIAL(CUnwritableElement, CGraphElement, 0)
IMPLEMENT_SERIAL(CPictureUserElement, CGraphElement, 0)

CGraphElement* CTestElement::Clone() const
{
    auto* clone = new CTestElement(GetType());
    clone->CopyFrom(*this);
    return clone;
}

void CUnwritableElement::Serialize(CArchive& ar)
{
    // The base record goes out first, so the failure comes after part of the element has been
    // written. Loading passes without an error.
    CGraphElement::Serialize(ar);
    if (ar.IsStoring())
        throw CArchiveException(CArchiveException::writeFailed, QStringLiteral("no space left"));
}

void CPictureUserElement::Serialize(CArchive& ar)
{
    CGraphElement::Serialize(ar);
    if (ar.IsLoading()) {
        ar >> m_PictureId;
        return;
    }
    ar << m_PictureId;
    // The pointer is null when an element is stored outside a project, and then no use is counted.
    if (g_SerializingProject)
        g_SerializingProject->m_BitmapLib.AddRef(m_PictureId);
}

void CMarkerCompiler::CompileElement(CByteArray& a_Image, CGraphElement& a_Element)
{
    AppendU8(a_Image, 'E');
    AppendU8(a_Image, static_cast<BYTE>(a_Element.GetType()));
    // The cast keeps the low byte, so number 0x0102 is written as 02.
    AppendU8(a_Image, static_cast<BYTE>(a_Element.GetID()));
}

void RegisterProjectTestClasses()
{
    RegisterModelClasses();
    CRuntimeClass::Register(RUNTIME_CLASS(CTestElement));
    CRuntimeClass::Register(RUNTIME_CLASS(CUnwritableElement));
    CRuntimeClass::Register(RUNTIME_CLASS(CPictureUserElement));
}

QByteArray ProjectFileBytes(CWX700Project& a_Project)
{
    return StoreArchive([&](CArchive& ar) { ar.WriteObject(&a_Project); });
}

CWX700Project* ReadProjectBytes(const QByteArray& a_Bytes)
{
    // QBuffer works on a non-const array and does not own it, so the copy must live as long as the
    // buffer.
    QByteArray copy = a_Bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    // The caller owns the returned project.
    return ar.ReadNew<CWX700Project>().release();
}
