/*
 * Drives a real canvas widget from a test, over a document with two frames. SetUp builds from the
 * document outwards: class registration, message sink, project, frames, canvas. TearDown undoes
 * the canvas before the project it shows. The mouse helpers all convert dots to view pixels
 * through At(), and Click and Drag are built from Press, Move and Release.
 */
#include "CanvasFixture.h"

#include "CDrawTool.h"
#include "CLedGE.h"
#include "ElementClasses.h"
#include "ModelClasses.h"

#include <QTest>

void CanvasFixture::SetUp()
{
    RegisterModelClasses();
    RegisterElementClasses();
    // Held by the fixture and declared after m_Sink, so it is destroyed before the sink it refers
    // to.
    m_pSinkBinding = std::make_unique<CScopedMessageSink>(&m_Sink);
    auto* project = new CWX700Project;
    m_Doc.SetProject(project);
    g_CurrentProject = project;
    for (quint16 number : {1, 2}) {
        auto* frame = new CHMIFrame;
        frame->SetID(number);
        project->AddFrame(frame);
    }
    m_Doc.SetCurrentFrame(project->GetFrameList().GetHead());
    m_Doc.SetPanelSize(192, 64);
    m_pCanvas = std::make_unique<CDrawWnd>(m_Doc, nullptr);
    m_pCanvas->resize(m_Doc.GetDerivedSize());
    m_pCanvas->show();
    ResetToSelectTool();
}

void CanvasFixture::TearDown()
{
    // The canvas works on m_Doc, so it goes while the document still has its project.
    m_pCanvas.reset();
    g_CurrentProject = nullptr;
    m_Doc.ResetProject();
    ResetToSelectTool();
}

CLedGE* CanvasFixture::AddLamp(int a_Left, int a_Top)
{
    auto* lamp = new CLedGE;
    lamp->SetLeft(a_Left);
    lamp->SetTop(a_Top);
    m_Doc.AddElement(lamp);
    return lamp;
}

CHMIFrame& CanvasFixture::Frame(int a_Index) const
{
    // The index is a position in the frame list, not the ID given in SetUp.
    return *m_Doc.GetProject()->GetFrameList().GetAt(a_Index);
}

QList<CRect> CanvasFixture::Rects() const
{
    QList<CRect> rects;
    for (const CGraphElement* element : m_Doc.GetCurrentFrame()->GetElementList())
        rects.append(element->GetRect());
    return rects;
}

void CanvasFixture::Press(int a_X, int a_Y, Qt::KeyboardModifiers a_Keys)
{
    QTest::mousePress(m_pCanvas.get(), Qt::LeftButton, a_Keys, At(a_X, a_Y));
}

void CanvasFixture::Move(int a_X, int a_Y)
{
    QTest::mouseMove(m_pCanvas.get(), At(a_X, a_Y));
}

void CanvasFixture::Release(int a_X, int a_Y, Qt::KeyboardModifiers a_Keys)
{
    QTest::mouseRelease(m_pCanvas.get(), Qt::LeftButton, a_Keys, At(a_X, a_Y));
}

void CanvasFixture::Click(int a_X, int a_Y, Qt::KeyboardModifiers a_Keys)
{
    Press(a_X, a_Y, a_Keys);
    Release(a_X, a_Y, a_Keys);
}

void CanvasFixture::Drag(int a_FromX, int a_FromY, int a_ToX, int a_ToY)
{
    Press(a_FromX, a_FromY);
    // A stop halfway gives the canvas a move before the final one: a drag from (10, 10) to (30,
    // 20) passes (20, 15).
    Move((a_FromX + a_ToX) / 2, (a_FromY + a_ToY) / 2);
    Move(a_ToX, a_ToY);
    Release(a_ToX, a_ToY);
}

void CanvasFixture::Key(Qt::Key a_Key)
{
    QTest::keyClick(m_pCanvas.get(), a_Key);
}
