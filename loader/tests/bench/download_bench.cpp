// A 120 KB image downloaded through the panel emulator with every wait
// injected to zero: how many blocks a second the loader's side sustains. The
// reference is USB full speed, one 64-byte packet each way per 1 ms frame:
// at most 1000 blocks a second.
#include "CDownloadSequence.h"
#include "CEmulatorHarness.h"
#include "CRecordingView.h"
#include "PackageBuilder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kImageBytes = 120 * 1024;
constexpr int kBlockData = 56;

void BM_Download120KbImage(benchmark::State& a_State)
{
    // A model-2 panel: 120 KB fits its memory; its firmware is current.
    FixtureSources sources;
    sources.m_Image = Pattern(kImageBytes);
    sources.m_Firmware1 = FirmwareFile(1, Pattern(16));
    sources.m_Firmware2 = FirmwareFile(1, Pattern(16));
    const QByteArray package = BuildPackage(sources);
    const qint64 blocks = (kImageBytes + kBlockData - 1) / kBlockData;

    for (auto _ : a_State) {
        a_State.PauseTiming();
        CEmulatorHarness harness;
        harness.Panel().SetModel(2);
        harness.Panel().SetVersion(1);
        const QString path = harness.FilePath(QStringLiteral("p.zk"));
        if (!harness.Start() || !WriteFile(path, package)) {
            a_State.SkipWithError("emulator did not start");
            break;
        }
        CRecordingView view;
        CScaledSleeper sleeper(0);
        CDownloadSequence sequence(view, sleeper, harness.Factory());
        sequence.SetPackagePath(path);
        a_State.ResumeTiming();
        if (sequence.DownloadProject() != CDownloadSequence::Result::Succeeded) {
            a_State.SkipWithError("download failed");
            break;
        }
    }
    a_State.counters["blocks_per_second"] =
        benchmark::Counter(double(blocks * a_State.iterations()), benchmark::Counter::kIsRate);
    a_State.counters["usb_full_speed_reference"] = 1000;
}

BENCHMARK(BM_Download120KbImage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
