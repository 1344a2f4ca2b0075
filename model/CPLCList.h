#pragma once

#include "CXmlPersist.h"

#include <QtGlobal>

#include <map>

class CLegacyPlc;

// The catalogue of PLCs that older projects name by an 8-bit identifier. It
// has one instance, made empty with the main window and deleted with it;
// nothing fills it, so every lookup finds nothing.
class CPLCList : public CXmlPersist
{
public:
    static CPLCList& Instance();
    static void Destroy();

    // The entry of the identifier's low 8 bits, or nullptr.
    CLegacyPlc* Lookup(int a_Id) const;

private:
    CPLCList() = default;

    std::map<quint8, CLegacyPlc*> m_Plcs;
};
