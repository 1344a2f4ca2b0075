/*
 * Hands each element to its own virtual Compile, which appends the record.
 */
#include "CElementRecordCompiler.h"

#include "CGraphElement.h"

void CElementRecordCompiler::CompileElement(CByteArray& a_Image, CGraphElement& a_Element)
{
    a_Element.Compile(a_Image);
}
