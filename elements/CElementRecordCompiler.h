#pragma once

#include "IElementRecordCompiler.h"

// Compiles each element of a frame through its own record compiler (the
// element classes' Compile).
class CElementRecordCompiler : public IElementRecordCompiler
{
public:
    void CompileElement(CByteArray& a_Image, CGraphElement& a_Element) override;
};
