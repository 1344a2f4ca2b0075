// libFuzzer target: any bytes as a project file, opened as the designer opens
// one, with the panel model and protocols it names taken from the installed
// library; every element of every frame is then drawn on an off-screen canvas
// (content, selection and focus frames) and the download image is built.
#include "CFuzzInputFile.h"
#include "CHMIFrame.h"
#include "CImageBuilder.h"
#include "CQuietMessageSink.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "ElementClasses.h"
#include "HardwareLibrary.h"
#include "ModelClasses.h"
#include "ProjectLibraryState.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

CFuzzInputFile* g_Input = nullptr;
CQuietMessageSink g_Sink;

void DrawEveryElement(CWX700Project& a_Project)
{
    QImage canvas(2 * kMaxPanelDots, 2 * kMaxPanelDots, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const CFrameList& frames = a_Project.GetFrameList();
    for (qsizetype f = 0; f < frames.GetCount(); ++f) {
        const CElementList& elements = frames.GetAt(f)->GetElementList();
        for (qsizetype e = 0; e < elements.GetCount(); ++e) {
            CGraphElement* element = elements.GetAt(e);
            element->Draw(painter);
            element->DrawSelectFrame(painter);
            element->DrawFocusFrame(painter);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* a_Argc, char*** a_Argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("KM510_APP_DIR"))
        qputenv("KM510_APP_DIR", KM_BIN_DIR);
    static QGuiApplication application(*a_Argc, *a_Argv);
    RegisterModelClasses();
    RegisterElementClasses();
    g_Input = new CFuzzInputFile(QStringLiteral("fuzz.HPX"));
    SetMessageSink(&g_Sink);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_Data, size_t a_Size)
{
    if (!g_Input->Write(a_Data, a_Size))
        return 0;
    CWX700Doc doc;
    if (!doc.OnOpenDocument(g_Input->Path()))
        return 0;
    CWX700Project* project = doc.GetProject();
    g_CurrentProject = project;
    LoadProjectLibraryState(int(project->m_ModelId), project->m_PortCom[0], project->m_PortCom[1],
                            project->m_PortCom[2], project->m_PortCan);
    doc.SetPanelSize(g_CurrentHardware.m_ResolutionX, g_CurrentHardware.m_ResolutionY);
    DrawEveryElement(*project);
    CByteArray image;
    CImageBuilder().Build(*project, image);
    ResetProjectLibraryState();
    g_CurrentProject = nullptr;
    return 0;
}
