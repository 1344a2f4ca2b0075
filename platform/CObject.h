#pragma once

#include "CRuntimeClass.h"

class CArchive;

// Root of every class kept in archives as an object. A class that the archive
// creates by name declares DECLARE_SERIAL in its body and IMPLEMENT_SERIAL in
// its source file, and is entered in the registry by its library's
// Register...Classes() function.
class CObject
{
public:
    static const CRuntimeClass classCObject;
    static const CRuntimeClass* GetThisClass() { return &classCObject; }

    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Writes or reads the object's own fields; CObject has none.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* a_Class) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
