/*
 * Fills the class registry and hands the element base its image resources in one call, made before
 * elements are created by name or compiled.
 */
#include "ElementClasses.h"

#include "CDynamicText.h"
#include "CElementImageResources.h"
#include "CEventListGE.h"
#include "CFunckeyGE.h"
#include "CGraphElement.h"
#include "CLedGE.h"
#include "CPictureGE.h"
#include "CRegisterGE.h"
#include "CRuntimeClass.h"
#include "CStaticText.h"

void RegisterElementClasses()
{
    // Static storage keeps the address valid after this function returns, and a repeated call
    // passes the same object again.
    static CElementImageResources resources;
    SetImageResources(&resources);
    CRuntimeClass::Register(RUNTIME_CLASS(CGraphElement));
    CRuntimeClass::Register(RUNTIME_CLASS(CLedGE));
    CRuntimeClass::Register(RUNTIME_CLASS(CStaticText));
    CRuntimeClass::Register(RUNTIME_CLASS(CDynamicText));
    CRuntimeClass::Register(RUNTIME_CLASS(CPictureGE));
    CRuntimeClass::Register(RUNTIME_CLASS(CEventListGE));
    CRuntimeClass::Register(RUNTIME_CLASS(CFunckeyGE));
    CRuntimeClass::Register(RUNTIME_CLASS(CRegisterGE));
}
