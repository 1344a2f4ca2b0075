/*
 * Keeps one protocol definition per port and fills it from the protocol library.
 * LoadPortPlcDefines takes the ports in index order; for each one LoadPortPlcDefine looks up the
 * protocol's file and either loads it or leaves the definition empty.
 */
#include "PortPlcDefines.h"

#include "CPLCDefine.h"
#include "CPLCManager.h"
#include "CPortCan.h"
#include "CPortCom.h"
#include "MessageSink.h"

CPLCDefine g_PortPlcDefine[4];

namespace {

const char* const kPortNames[4] = {"COM0", "COM1", "COM2", "CAN"};

// Gives 0 only for a used port left without a definition; an unused port counts as a success even
// when its definition had to be emptied.
int LoadPortPlcDefine(int a_Port, quint32 a_Used, quint32 a_ProtocolId)
{
    CPLCDefine& define = g_PortPlcDefine[a_Port];
    const int id = static_cast<int>(a_ProtocolId);
    const QString path = CPLCManager::Instance().ProtocolFile(id);
    if (!path.isEmpty() && define.Load(path))
        return 1;
    // Reached after a failed lookup and after a failed Load, so no partly read definition is left
    // behind either.
    define.Clear();
    if (!a_Used)
        return 1;
    // A file that is listed but cannot be read has been reported by Load.
    if (path.isEmpty())
        ShowMessage(QStringLiteral("The protocol %1 of port %2 is not in the protocol library")
                        .arg(id)
                        .arg(QLatin1String(kPortNames[a_Port])));
    return 0;
}

} // namespace

CPLCDefine* GetPortPlcDefine(int a_Port)
{
    return a_Port >= 0 && a_Port < 4 ? &g_PortPlcDefine[a_Port] : nullptr;
}

int LoadPortPlcDefines(const CPortCom& a_Com0, const CPortCom& a_Com1, const CPortCom& a_Com2,
                       const CPortCan& a_Can)
{
    int ok = LoadPortPlcDefine(0, a_Com0.m_Used, a_Com0.m_ProtocolId);
    // The &= calls the function for each port even after an earlier one failed; with && the
    // remaining ports would keep the previous project's definitions.
    ok &= LoadPortPlcDefine(1, a_Com1.m_Used, a_Com1.m_ProtocolId);
    ok &= LoadPortPlcDefine(2, a_Com2.m_Used, a_Com2.m_ProtocolId);
    ok &= LoadPortPlcDefine(3, a_Can.m_Used, a_Can.m_ProtocolId);
    return ok;
}

void ClearPortPlcDefines()
{
    for (CPLCDefine& define : g_PortPlcDefine)
        define.Clear();
}
