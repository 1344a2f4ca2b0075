// Writes the seeds of the designer-side fuzz targets: project files of the
// image tests' generated projects (lamps, texts, pictures over several
// frames, and one with a dynamic text) for the installed panel model 1 into <folder>/project, and the BMP files of the reader's tests into
// <folder>/bmp.
#include "BmpFixture.h"
#include "CDynamicText.h"
#include "CLedGE.h"
#include "CStaticText.h"
#include "ImageTestProject.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace {

// The panel model of the installed hardware library the seeds are made for.
constexpr quint32 kModel = 1;

void Save(const QString& a_Folder, const QString& a_Name, const QByteArray& a_Bytes)
{
    QDir().mkpath(a_Folder);
    QFile file(a_Folder + QLatin1Char('/') + a_Name);
    if (file.open(QIODevice::WriteOnly))
        file.write(a_Bytes);
}

void SaveProjects(const QString& a_Folder)
{
    for (const auto& [frames, elements] : {std::pair{1, 1}, std::pair{2, 4}, std::pair{3, 9}}) {
        CImageTestProject project;
        project.Project().m_ModelId = kModel;
        AddGeneratedFrames(project, frames, elements);
        Save(a_Folder, QStringLiteral("generated_%1x%2.HPX").arg(frames).arg(elements),
             ProjectFileOf(project.Project()));
    }
    CImageTestProject project;
    project.Project().m_ModelId = kModel;
    CHMIFrame& frame = project.AddFrame(1);
    project.Add(frame, new CLedGE, 250, 60);
    auto& text = project.Add(frame, new CStaticText, 0, 0);
    text.SetText(QStringLiteral("运行 RUN"));
    auto& states = project.Add(frame, new CDynamicText, 100, 20);
    const char* values[] = {"0", "1", "-1"};
    const char* texts[] = {"OFF", "运行", ""};
    for (int n = 1; n <= 3; ++n) {
        states.GetState(n).SetDataMode(3);
        states.GetState(n).SetValueText(QString::fromLatin1(values[n - 1]));
        states.GetState(n).SetDisplayText(QString::fromUtf8(texts[n - 1]));
    }
    states.SetAlign(CDynamicText::AlignCentre);
    states.SetReverse(1);
    Save(a_Folder, QStringLiteral("edge.HPX"), ProjectFileOf(project.Project()));
}

void SaveBmps(const QString& a_Folder)
{
    for (const auto& [width, height] : {std::pair{8, 2}, std::pair{33, -3}, std::pair{1, 1}, std::pair{70, 5}}) {
        BmpSpec bmp;
        bmp.width = width;
        bmp.height = height;
        bmp.storedRows = QByteArray((width + 31) / 32 * 4 * qAbs(height), '\x5A');
        Save(a_Folder, QStringLiteral("%1x%2.bmp").arg(width).arg(height), MakeBmp(bmp));
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    SaveProjects(folder + QStringLiteral("/project"));
    SaveBmps(folder + QStringLiteral("/bmp"));
    return 0;
}
