// Costs of building a project up one piece at a time: elements added to a
// frame, pictures added to the library, frames added to the project, and the
// number a new frame takes. Each must grow no faster than n log n.
#include "CLedGE.h"
#include "CHMIFrame.h"
#include "CSingleColorBitmapLib.h"
#include "CWX700Project.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AddElements(benchmark::State& a_State)
{
    const int count = int(a_State.range(0));
    for (auto _ : a_State) {
        CHMIFrame frame;
        for (int i = 0; i < count; ++i)
            frame.AddElement(new CLedGE);
        benchmark::DoNotOptimize(frame.GetElementList().GetTail());
    }
    a_State.SetComplexityN(count);
}
BENCHMARK(BM_AddElements)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

// Pictures of one size whose rows all differ, so every add compares rows.
CSingleColorBitmapLibItem* NumberedPicture(int a_Number)
{
    auto* item = new CSingleColorBitmapLibItem;
    item->m_Width = 16;
    item->m_Height = 12;
    QByteArray rows(24, '\0');
    rows[0] = char(a_Number & 0xFF);
    rows[1] = char(a_Number >> 8);
    item->m_Rows = CByteArray(rows);
    return item;
}

void BM_AddPictures(benchmark::State& a_State)
{
    const int count = int(a_State.range(0));
    for (auto _ : a_State) {
        CSingleColorBitmapLib library;
        for (int i = 0; i < count; ++i) {
            CSingleColorBitmapLibItem* item = NumberedPicture(i);
            benchmark::DoNotOptimize(library.AddItem(item));
        }
    }
    a_State.SetComplexityN(count);
}
BENCHMARK(BM_AddPictures)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

// Frames numbered 1 to n, added in order, as a project is built up.
void BM_AddFrames(benchmark::State& a_State)
{
    const int count = int(a_State.range(0));
    for (auto _ : a_State) {
        CWX700Project project;
        for (int i = 1; i <= count; ++i) {
            auto* frame = new CHMIFrame;
            frame->SetID(quint16(i));
            project.AddFrame(frame);
        }
    }
    a_State.SetComplexityN(count);
}
BENCHMARK(BM_AddFrames)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

// The number the next new frame takes, in a project of n frames numbered
// from 1.
void BM_NextFreeFrameNumber(benchmark::State& a_State)
{
    const int count = int(a_State.range(0));
    CWX700Project project;
    for (int i = 1; i <= count; ++i) {
        auto* frame = new CHMIFrame;
        frame->SetID(quint16(i));
        project.AddFrame(frame);
    }
    for (auto _ : a_State)
        benchmark::DoNotOptimize(project.NextFreeFrameNumber());
    a_State.SetComplexityN(count);
}
BENCHMARK(BM_NextFreeFrameNumber)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond)
    ->Complexity();

} // namespace
