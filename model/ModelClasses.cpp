/*
 * Registers the model's runtime classes one by one; a further class that archives must find by
 * registry needs its own line here.
 */
#include "ModelClasses.h"

#include "CHMIFrame.h"
#include "CLangDefineItem.h"
#include "CSingleColorBitmapLibItem.h"
#include "CWX700Project.h"

void RegisterModelClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CWX700Project));
    CRuntimeClass::Register(RUNTIME_CLASS(CHMIFrame));
    CRuntimeClass::Register(RUNTIME_CLASS(CLangDefineItem));
    CRuntimeClass::Register(RUNTIME_CLASS(CSingleColorBitmapLibItem));
}
