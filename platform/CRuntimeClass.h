#pragma once

#include "Types.h"

#include <QByteArray>

class CObject;

// The run-time class record of a CObject class: its name as written into
// archives, its schema, its factory (none for classes the archive cannot
// create) and its base class. Records of creatable classes are entered in a
// registry by name so that an archive can create the object a class record
// names.
struct CRuntimeClass
{
    const char* m_lpszClassName;
    UINT m_wSchema;                    // 0xFFFF for classes that are not serializable
    CObject* (*m_pfnCreateObject)();   // null when the class cannot be created
    const CRuntimeClass* m_pBaseClass; // null for CObject

    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* a_Base) const;

    // Enters the class in the registry (idempotent; a later record of the same
    // name replaces the earlier one).
    static void Register(const CRuntimeClass* a_Class);
    // The registered class of that exact name, or null.
    static const CRuntimeClass* FromName(const QByteArray& a_Name);
};

// Declarations inside a class body. DECLARE_DYNAMIC gives the run-time class
// record only, DECLARE_SERIAL also a factory so that the archive can create
// objects of the class.
#define DECLARE_DYNAMIC(class_name)                                   \
public:                                                               \
    static const CRuntimeClass class##class_name;                     \
    static const CRuntimeClass* GetThisClass() { return &class##class_name; } \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_SERIAL(class_name)                                    \
    DECLARE_DYNAMIC(class_name)                                       \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, schema, factory)        \
    const CRuntimeClass class_name::class##class_name = {                           \
        #class_name, schema, factory, &base_class_name::class##base_class_name};     \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return &class##class_name; }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                  \
    CObject* class_name::CreateObject() { return new class_name; }            \
    IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, schema, class_name::CreateObject)

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())
