/*
 * Supplies the root run-time class and a default Serialize that transfers nothing.
 */
#include "CObject.h"

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&)
{
}

bool CObject::IsKindOf(const CRuntimeClass* a_Class) const
{
    // The virtual call starts the test at the object's dynamic class.
    return GetRuntimeClass()->IsDerivedFrom(a_Class);
}
