#include "ElementClasses.h"

#include "CElementImageResources.h"
#include "CGraphElement.h"
#include "CRuntimeClass.h"

void RegisterElementClasses()
{
    static CElementImageResources resources;
    SetImageResources(&resources);
    CRuntimeClass::Register(RUNTIME_CLASS(CGraphElement));
}
