// libFuzzer target: any bytes as a download package, sent by the download
// sequence to the panel emulator in this process (no socket, no waits). The
// panel's model and firmware version follow the input's size, so the firmware
// update path is taken too.
#include "CDownloadSequence.h"
#include "CFuzzInputFile.h"
#include "CPanelEmulator.h"
#include "CRecordingView.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// The emulator as a transport: each request is answered at once; after a
// reply that restarts the panel, the next open finds it restarted.
class CInProcessPort : public CDownloadPort {
public:
    explicit CInProcessPort(CPanelEmulator& a_Panel, bool& a_Restarting)
        : m_Panel(a_Panel), m_Restarting(a_Restarting)
    {
    }

    int GetMaxPacket() const override { return kUsbMaxPacket; }
    bool Open() override
    {
        if (m_Restarting) {
            m_Panel.Restart();
            m_Restarting = false;
        }
        return true;
    }
    bool Send(const quint8* a_Data, int a_Length, int) override
    {
        if (m_Restarting)
            return false;
        const PanelReply reply = m_Panel.Handle(QByteArray(reinterpret_cast<const char*>(a_Data), a_Length));
        m_Reply = reply.m_Send ? reply.m_Frame : QByteArray();
        m_Restarting = reply.m_RestartAfter;
        return true;
    }
    bool Receive(quint8* a_Buffer, int a_Capacity, int) override
    {
        const int count = int(std::min<qsizetype>(m_Reply.size(), a_Capacity));
        std::copy_n(m_Reply.constData(), count, a_Buffer);
        m_Reply.clear();
        return count > 0 && IsCompleteReply(a_Buffer, count);
    }

private:
    CPanelEmulator& m_Panel;
    bool& m_Restarting;
    QByteArray m_Reply;
};

CFuzzInputFile* g_Input = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_Input = new CFuzzInputFile(QStringLiteral("fuzz.zk"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_Data, size_t a_Size)
{
    if (!g_Input->Write(a_Data, a_Size))
        return 0;
    CPanelEmulator panel;
    panel.SetModel(quint16(1 + (a_Size & 1)));
    panel.SetVersion((a_Size & 2) ? 9 : 1);
    bool restarting = false;
    CRecordingView view;
    CScaledSleeper sleeper(0);
    CDownloadSequence sequence(view, sleeper, [&](const CPortSettings&) -> std::unique_ptr<CDownloadPort> {
        return std::make_unique<CInProcessPort>(panel, restarting);
    });
    sequence.SetPackagePath(g_Input->Path());
    sequence.DownloadProject();
    return 0;
}
