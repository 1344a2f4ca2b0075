// Compile time and size of the download image of generated projects: 50 and
// 200 frames of 20 lamps, static texts and pictures each, compiled again and
// again as the designer does (warm: the fonts are open after the first). Run with KM510_APP_DIR set to
// the build's bin folder, where the lamp pictures are installed:
//   KM510_APP_DIR=build/<name>/bin build/<name>/bench/elements_image_benchmark
#include "AppDir.h"
#include "CByteArray.h"
#include "CImageBuilder.h"
#include "ImageTestProject.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

void BM_CompileLargeProject(benchmark::State& a_State)
{
    if (!QFile::exists(GetAppDir(true) + QStringLiteral("lib/component/led/LED0_0_16.dat"))) {
        a_State.SkipWithError("no lamp pictures under the program folder: set KM510_APP_DIR");
        return;
    }
    CImageTestProject project;
    AddGeneratedFrames(project, int(a_State.range(0)), 20);
    CByteArray image;
    for (auto _ : a_State) {
        CImageBuilder().Build(project.Project(), image);
        benchmark::DoNotOptimize(image.GetData());
    }
    a_State.counters["image_bytes"] = double(image.GetSize());
}
BENCHMARK(BM_CompileLargeProject)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
