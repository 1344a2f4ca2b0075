#include "CSysParam.h"

#include "CArchive.h"

namespace {
constexpr DWORD kSysParamVersion = 2;
}

CSysParam::CSysParam()
{
    m_ControlAddr.Init(CAddr::Word, 0);
}

void CSysParam::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kSysParamVersion << m_Flags << m_StartFrame << m_SaverTime << m_SaverFrame << m_WakeLevel
           << m_PasswordMask;
        for (quint32 password : m_Passwords)
            ar << password;
        ar << m_PlcControl << m_PasswordFrame;
    } else {
        DWORD version = 0;
        ar >> version >> m_Flags >> m_StartFrame >> m_SaverTime >> m_SaverFrame >> m_WakeLevel
           >> m_PasswordMask;
        for (quint32& password : m_Passwords)
            ar >> password;
        ar >> m_PlcControl;
        m_PasswordFrame = 1;
        if (version >= 2)
            ar >> m_PasswordFrame;
    }
    m_ControlAddr.Serialize(ar);
}
