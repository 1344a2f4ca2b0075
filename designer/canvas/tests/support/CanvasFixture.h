#pragma once

#include "CDrawWnd.h"
#include "CHMIFrame.h"
#include "CRecordingMessageSink.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "MessageSink.h"

#include <gtest/gtest.h>

#include <QPoint>

#include <memory>

class CGraphElement;
class CLedGE;

// A 192 x 64 dot project with frames 1 and 2, shown on a canvas of its own
// (no main window); frame 1 is current.
class CanvasFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A 16 x 16 lamp at the dot position, added to the current frame.
    CLedGE* AddLamp(int a_Left, int a_Top);
    CHMIFrame& Frame(int a_Index) const;
    QList<CRect> Rects() const;

    // Real mouse events at dot positions (2 view pixels per dot).
    static QPoint At(int a_X, int a_Y) { return QPoint(2 * a_X, 2 * a_Y); }
    void Press(int a_X, int a_Y, Qt::KeyboardModifiers a_Keys = Qt::NoModifier);
    void Move(int a_X, int a_Y);
    void Release(int a_X, int a_Y, Qt::KeyboardModifiers a_Keys = Qt::NoModifier);
    void Click(int a_X, int a_Y, Qt::KeyboardModifiers a_Keys = Qt::NoModifier);
    void Drag(int a_FromX, int a_FromY, int a_ToX, int a_ToY);
    void Key(Qt::Key a_Key);

    CRecordingMessageSink m_Sink;
    std::unique_ptr<CScopedMessageSink> m_pSinkBinding;
    CWX700Doc m_Doc;
    std::unique_ptr<CDrawWnd> m_pCanvas;
};
