#include "ElementClasses.h"

#include "CAsciiGE.h"
#include "CBarGE.h"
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
#include "CTrendGE.h"

void RegisterElementClasses()
{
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
    CRuntimeClass::Register(RUNTIME_CLASS(CBarGE));
    CRuntimeClass::Register(RUNTIME_CLASS(CTrendGE));
    CRuntimeClass::Register(RUNTIME_CLASS(CAsciiGE));
}
