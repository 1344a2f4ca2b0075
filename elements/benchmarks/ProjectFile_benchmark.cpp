// Opening and saving generated projects through the document, as the designer
// does: 100 frames, and 2,300 frames (a 5 MB project), of 20 elements each.
// Run it in several locales (LANG=C, LANG=zh_CN.UTF-8): with no project open,
// every text read takes the system language's default font.
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "ImageTestProject.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

// A generated project written as a project file in a scratch folder.
class CGeneratedProjectFile
{
public:
    explicit CGeneratedProjectFile(int a_Frames)
    {
        m_Path = m_Folder.filePath(QStringLiteral("generated.hpx"));
        CImageTestProject generated;
        AddGeneratedFrames(generated, a_Frames, 20);
        CWX700Doc doc;
        doc.SetProject(ProjectFromFile(ProjectFileOf(generated.Project())).release());
        m_Saved = doc.OnSaveDocument(m_Path) == 1;
    }

    bool IsSaved() const { return m_Saved; }
    const QString& Path() const { return m_Path; }
    double Bytes() const { return double(QFileInfo(m_Path).size()); }

private:
    QTemporaryDir m_Folder;
    QString m_Path;
    bool m_Saved = false;
};

void BM_OpenProject(benchmark::State& a_State)
{
    RegisterImageTestClasses();
    const CGeneratedProjectFile file(int(a_State.range(0)));
    if (!file.IsSaved()) {
        a_State.SkipWithError("the generated project was not written");
        return;
    }
    for (auto _ : a_State) {
        CWX700Doc doc;
        if (!doc.OnOpenDocument(file.Path())) {
            a_State.SkipWithError("the generated project did not open");
            return;
        }
        benchmark::DoNotOptimize(doc.GetProject());
    }
    a_State.counters["file_bytes"] = file.Bytes();
}
BENCHMARK(BM_OpenProject)->Arg(100)->Arg(2300)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SaveProject(benchmark::State& a_State)
{
    RegisterImageTestClasses();
    const CGeneratedProjectFile file(int(a_State.range(0)));
    CWX700Doc doc;
    if (!file.IsSaved() || !doc.OnOpenDocument(file.Path())) {
        a_State.SkipWithError("the generated project was not written");
        return;
    }
    for (auto _ : a_State) {
        if (!doc.OnSaveDocument(file.Path())) {
            a_State.SkipWithError("the project was not saved");
            return;
        }
    }
    a_State.counters["file_bytes"] = file.Bytes();
}
BENCHMARK(BM_SaveProject)->Arg(100)->Arg(2300)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
