/*
 * Maps class names to run-time records in a process-wide table, and tests kinship by following
 * base-class pointers from a record up to the root.
 */
#include "CRuntimeClass.h"

#include <QHash>

namespace {

QHash<QByteArray, const CRuntimeClass*>& Registry()
{
    // Built on first use, so a Register call during static initialization already finds it ready.
    static QHash<QByteArray, const CRuntimeClass*> registry;
    return registry;
}

} // namespace

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* a_Base) const
{
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
        if (c == a_Base)
            return true;
    }
    return false;
}

void CRuntimeClass::Register(const CRuntimeClass* a_Class)
{
    Registry().insert(QByteArray(a_Class->m_lpszClassName), a_Class);
}

const CRuntimeClass* CRuntimeClass::FromName(const QByteArray& a_Name)
{
    return Registry().value(a_Name, nullptr);
}
