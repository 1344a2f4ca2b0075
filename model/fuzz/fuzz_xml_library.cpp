// libFuzzer target: any bytes as a library file, read both as a PLC protocol
// definition and as a panel model's hardware file; what reads is then looked
// up as the designer's pages look it up.
#include "CHardwareConfig.h"
#include "CPLCDefine.h"
#include "CQuietMessageSink.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

struct FuzzContext {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("fuzz.CFG"));
    CQuietMessageSink sink;
};

FuzzContext* g_Context = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_Context = new FuzzContext;
    SetMessageSink(&g_Context->sink);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_Data, size_t a_Size)
{
    {
        QFile file(g_Context->path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(a_Data), qint64(a_Size));
    }
    CPLCDefine protocol;
    if (protocol.Load(g_Context->path)) {
        for (const int bit : {0, 1}) {
            QStringList names;
            protocol.GetRegisterNames(bit, names);
            for (const QString& name : names)
                protocol.FindRegister(bit, name);
        }
    }
    CHardwareConfig hardware;
    if (hardware.Load(g_Context->path)) {
        for (int port = -1; port < 4; ++port)
            hardware.GetPortDeviceName(port);
    }
    return 0;
}
