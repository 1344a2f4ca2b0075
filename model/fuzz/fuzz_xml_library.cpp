// libFuzzer target: any bytes as a library file, read both as a PLC protocol
// definition and as a panel model's hardware file; what reads is then looked
// up as the designer's pages look it up.
#include "CFuzzInputFile.h"
#include "CHardwareConfig.h"
#include "CPLCDefine.h"
#include "CQuietMessageSink.h"

#include <cstddef>
#include <cstdint>

namespace {

CFuzzInputFile* g_Input = nullptr;
CQuietMessageSink g_Sink;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_Input = new CFuzzInputFile(QStringLiteral("fuzz.CFG"));
    SetMessageSink(&g_Sink);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_Data, size_t a_Size)
{
    if (!g_Input->Write(a_Data, a_Size))
        return 0;
    CPLCDefine protocol;
    if (protocol.Load(g_Input->Path())) {
        for (const int bit : {0, 1}) {
            QStringList names;
            protocol.GetRegisterNames(bit, names);
            for (const QString& name : names)
                protocol.FindRegister(bit, name);
        }
    }
    CHardwareConfig hardware;
    if (hardware.Load(g_Input->Path())) {
        for (int port = -1; port < 4; ++port)
            hardware.GetPortDeviceName(port);
    }
    return 0;
}
