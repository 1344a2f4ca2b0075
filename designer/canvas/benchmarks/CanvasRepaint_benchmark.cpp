// The canvas's full repaint of a frame, and one step of a drag (the mouse
// move and the repaint it asks for, which only moves the outlines). A drag
// step must stay well inside one 16 ms display frame.
#include "CDrawWnd.h"
#include "CHMIFrame.h"
#include "CLedGE.h"
#include "CPictureGE.h"
#include "CSingleColorBitmapLibItem.h"
#include "CStaticText.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "ElementClasses.h"
#include "ModelClasses.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QImage>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "canvas_benchmark";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

quint32 AddPicture(CWX700Project& a_Project)
{
    auto* item = new CSingleColorBitmapLibItem;
    item->m_Width = 16;
    item->m_Height = 16;
    QByteArray rows(32, '\0');
    for (int i = 0; i < rows.size(); ++i)
        rows[i] = char(i * 37);
    item->m_Rows = CByteArray(rows);
    return a_Project.m_BitmapLib.AddItem(item);
}

// 64 elements over a 192 x 64 panel: lamps, dot-font and 宋体 texts, pictures.
class SixtyFourElements
{
public:
    SixtyFourElements()
    {
        App();
        RegisterModelClasses();
        RegisterElementClasses();
        auto* project = new CWX700Project;
        m_Doc.SetProject(project);
        g_CurrentProject = project;
        auto* frame = new CHMIFrame;
        project->AddFrame(frame);
        m_Doc.SetCurrentFrame(frame);
        m_Doc.SetPanelSize(192, 64);
        const quint32 picture = AddPicture(*project);
        for (int i = 0; i < 64; ++i) {
            CGraphElement* element = Make(i, picture);
            element->SetLeft((i % 8) * 24);
            element->SetTop((i / 8) * 8 % 48);
            m_Doc.AddElement(element);
        }
        m_Canvas = std::make_unique<CDrawWnd>(m_Doc, nullptr);
        m_Canvas->resize(m_Doc.GetDerivedSize());
        m_Picture = QImage(m_Doc.GetDerivedSize(), QImage::Format_RGB32);
    }
    ~SixtyFourElements()
    {
        m_Canvas.reset();
        g_CurrentProject = nullptr;
    }

    // A full repaint draws every element; a repaint for a moving outline
    // draws the elements as they were last drawn.
    void FullRepaint()
    {
        m_Canvas->Redraw();
        m_Canvas->render(&m_Picture);
    }
    void Repaint() { m_Canvas->render(&m_Picture); }
    CDrawWnd& Canvas() { return *m_Canvas; }

private:
    static CGraphElement* Make(int a_Index, quint32 a_Picture)
    {
        switch (a_Index % 4) {
        case 0: return new CLedGE;
        case 1: {
            auto* text = new CStaticText;
            text->SetFontSize(0);
            text->SetText(QStringLiteral("T%1").arg(a_Index));
            return text;
        }
        case 2: {
            auto* text = new CStaticText;
            text->SetFontName(QStringLiteral("宋体"));
            text->SetFontSize(2);
            text->SetText(QStringLiteral("中%1").arg(a_Index));
            return text;
        }
        default: {
            auto* picture = new CPictureGE;
            picture->SetLibItemId(a_Picture);
            picture->SetWidth(16);
            picture->SetHeight(16);
            return picture;
        }
        }
    }

    CWX700Doc m_Doc;
    std::unique_ptr<CDrawWnd> m_Canvas;
    QImage m_Picture;
};

void SendMouse(QWidget& a_Widget, QEvent::Type a_Type, const QPoint& a_Pos, Qt::MouseButtons a_Buttons)
{
    QMouseEvent event(a_Type, QPointF(a_Pos), a_Widget.mapToGlobal(QPointF(a_Pos)),
                      a_Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, a_Buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&a_Widget, &event);
}

void BM_FullRepaintOf64Elements(benchmark::State& a_State)
{
    SixtyFourElements frame;
    for (auto _ : a_State)
        frame.FullRepaint();
}
BENCHMARK(BM_FullRepaintOf64Elements)->Unit(benchmark::kMillisecond);

// The whole frame selected and dragged: each step is a mouse move to the
// next dot and the repaint it causes.
void BM_DragStepOf64Elements(benchmark::State& a_State)
{
    SixtyFourElements frame;
    CDrawWnd& canvas = frame.Canvas();
    canvas.SelectAll();
    SendMouse(canvas, QEvent::MouseButtonPress, QPoint(4, 4), Qt::LeftButton);
    int step = 0;
    for (auto _ : a_State) {
        SendMouse(canvas, QEvent::MouseMove, QPoint(4 + 2 * (step++ % 40), 4), Qt::LeftButton);
        frame.Repaint();
    }
    SendMouse(canvas, QEvent::MouseButtonRelease, QPoint(4, 4), Qt::NoButton);
}
BENCHMARK(BM_DragStepOf64Elements)->Unit(benchmark::kMillisecond);

} // namespace
