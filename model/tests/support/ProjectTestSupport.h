#pragma once

#include "CGraphElement.h"
#include "IElementRecordCompiler.h"
#include "LibraryFixture.h"

#include <QByteArray>

#include <functional>

class CArchive;
class CWX700Project;

// An element class for frame and project tests: the base record only, and a
// clone of its own class.
class CTestElement : public CGraphElement
{
    DECLARE_SERIAL(CTestElement)

public:
    explicit CTestElement(quint32 a_Type = ElementLamp) { SetType(a_Type); }
    CGraphElement* Clone() const override;
};

// An element whose record cannot be written: writing it fails midway.
class CUnwritableElement : public CGraphElement
{
    DECLARE_SERIAL(CUnwritableElement)

public:
    void Serialize(CArchive& ar) override;
};

// An element that uses one picture of the project's library, as a picture
// element does: writing it counts the picture, so the library keeps it.
class CPictureUserElement : public CGraphElement
{
    DECLARE_SERIAL(CPictureUserElement)

public:
    void Serialize(CArchive& ar) override;
    quint32 m_PictureId = 0;
};

// Compiles each element as the 4-byte marker "E", type, number (low byte).
class CMarkerCompiler : public IElementRecordCompiler
{
public:
    void CompileElement(CByteArray& a_Image, CGraphElement& a_Element) override;
};

// Registers the model's classes and the test element classes.
void RegisterProjectTestClasses();

// The project file bytes of a project (one object record of the project).
QByteArray ProjectFileBytes(CWX700Project& a_Project);
// Reads a project file from bytes; throws what the archive throws.
CWX700Project* ReadProjectBytes(const QByteArray& a_Bytes);
