/*
 * Tests the lamp element from its size index through its compiled record to the designer's drawing
 * and the project file. Lamp makes an element, CImageTestProject puts it into a frame and compiles
 * or reopens the project, and WalkImage must accept the image before its bytes are compared.
 * Drawings are compared as whole canvases from Drawn, one against another, so no expected pixels
 * are stored here.
 */
#include "CLedGE.h"
#include "CHMIFrame.h"
#include "ImageTestProject.h"
#include "ImageWalker.h"

#include <QImage>
#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Returns a bare heap object, which the tests here pass straight to project.Add.
CLedGE* Lamp(quint32 a_Shape, quint32 a_Size)
{
    auto* lamp = new CLedGE;
    lamp->m_Shape = a_Shape;
    lamp->SetSize(a_Size);
    return lamp;
}

TEST(LampElement, SizeIndexSetsTheSquareAndThePictureFiles)
{
    CImageTestProject project;
    CLedGE lamp;
    EXPECT_EQ(lamp.GetType(), 0u);
    EXPECT_EQ(lamp.GetWidth(), 16);
    EXPECT_EQ(lamp.GetHeight(), 16);
    // Sides in dots by size index; index 2 gives the 16 of a newly made lamp.
    const int sizes[] = {8, 12, 16, 24, 32};
    for (quint32 index = 0; index < 5; ++index) {
        lamp.SetSize(index);
        EXPECT_EQ(lamp.GetWidth(), sizes[index]);
        EXPECT_EQ(lamp.GetHeight(), sizes[index]);
    }
    lamp.m_Shape = CLedGE::Square;
    lamp.SetSize(2);
    EXPECT_TRUE(lamp.GetPicturePath(1).endsWith("lib/component/led/LED1_1_16.dat"));
    lamp.SetSize(77);  // a damaged file: the default size stands in
    EXPECT_EQ(lamp.GetWidth(), 16);
}

TEST(LampElement, CompilesItsRecordAndSharesPictureListsByShapeAndSize)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    CLedGE& first = project.Add(frame, Lamp(CLedGE::Round, 2), 10, 2);
    first.m_Negative = 1;
    first.m_FlashCondition = 1;
    first.m_FlashPeriod = 5;  // flash itself stays off: the options are written all the same
    project.Add(frame, Lamp(CLedGE::Round, 2), 40, 2);
    project.Add(frame, Lamp(CLedGE::Round, 3), 60, 2);

    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    const QList<WalkedElement>& lamps = walk.m_Frames.at(0).m_Elements;
    ASSERT_EQ(lamps.size(), 3);

    // rectangle 10,2 to 25,17; one address read cyclically: the panel's bit
    // LW.B 0; bitmap list; attribute word: size 1, negative logic and flash in
    // state 1, period 5
    const quint32 at = lamps[0].m_Offset;
    // Corners are inclusive: 16 dots from 10 end at 25 (0x19), and from 2 at 17 (0x11).
    EXPECT_EQ(image.mid(at, 20), HexBytes("0a021911 01000100 0300ff00f9000100 00000000"));
    EXPECT_EQ(image.mid(at + 20, 4), HexBytes("01000000"));
    // Bytes 24 to 27 are skipped because they hold the list's offset, which m_Lists covers below.
    // Here 01 is the size, 06 the two options set above and 05 the period.
    EXPECT_EQ(image.mid(at + 28, 4), HexBytes("01060500"));

    // The first two lamps differ in options and position, yet share one list.
    EXPECT_EQ(lamps[0].m_Lists, lamps[1].m_Lists);
    EXPECT_NE(lamps[0].m_Lists, lamps[2].m_Lists);
    EXPECT_EQ(walk.m_Bitmaps.size(), 4);  // off and on at 16 and at 24 dots

    // the list's entries are the state-0 and the state-1 picture, 16 x 16
    const quint32 list = lamps[0].m_Lists.at(0);
    EXPECT_EQ(ImageU8(image, list), 2);
    const quint32 off = ImageU32(image, list + 1);
    const quint32 on = ImageU32(image, list + 5);
    EXPECT_EQ(image.mid(off, 5), HexBytes("01 1000 1000"));
    EXPECT_EQ(image.mid(on, 5), HexBytes("01 1000 1000"));
    // At 2 bytes a row, 16 rows fill the 32 bytes after the 5-byte bitmap header.
    EXPECT_NE(image.mid(off + 5, 32), image.mid(on + 5, 32));
}

// What the canvas shows after a_Draw, at the origin.
QImage Drawn(const std::function<void(QPainter&)>& a_Draw)
{
    QImage canvas(64, 64, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without the fill equal drawings could compare unequal.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    a_Draw(painter);
    return canvas;
}

TEST(LampElement, DesignerShowsTheStateOnePictureUnderNegativeLogic)
{
    CImageTestProject project;
    CLedGE lamp;
    const QImage statePictures[2] = {
        Drawn([&](QPainter& p) { lamp.DrawBitmapFile(p, lamp.GetPicturePath(0)); }),
        Drawn([&](QPainter& p) { lamp.DrawBitmapFile(p, lamp.GetPicturePath(1)); }),
    };
    // Were the two pictures alike, the checks below would pass whichever one Draw chose.
    ASSERT_NE(statePictures[0], statePictures[1]);
    EXPECT_EQ(Drawn([&](QPainter& p) { lamp.Draw(p); }), statePictures[0]);
    lamp.m_Negative = 1;
    EXPECT_EQ(Drawn([&](QPainter& p) { lamp.Draw(p); }), statePictures[1]);
}

TEST(LampElement, ProjectFileKeepsEveryOptionAndClonesCopyThem)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    CLedGE& lamp = project.Add(frame, Lamp(CLedGE::Square, 4), 3, 4);
    lamp.m_Negative = 1;
    lamp.m_Flash = 1;
    lamp.m_FlashCondition = 1;
    lamp.m_FlashPeriod = 42;
    lamp.m_Addr.m_WordAddr = 7;
    // Taken after the options are set and before Reopen, so one loop can hold the clone and the
    // reread lamp to the same values.
    std::unique_ptr<CGraphElement> clone(lamp.Clone());
    EXPECT_EQ(clone->GetID(), 0xFFFF);  // numbered by the frame it joins

    project.Reopen();
    const auto* read = dynamic_cast<CLedGE*>(project.Project().GetFrameList().GetHead()->GetElementList().GetHead());
    for (const CLedGE* copy : {read, dynamic_cast<const CLedGE*>(clone.get())}) {
        // A failed cast gives null and ends the test here, so read can be used after the loop.
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->m_Shape, 1u);
        EXPECT_EQ(copy->GetSize(), 4u);
        EXPECT_EQ(copy->GetWidth(), 32);
        EXPECT_EQ(copy->m_Negative, 1u);
        EXPECT_EQ(copy->m_Flash, 1u);
        EXPECT_EQ(copy->m_FlashCondition, 1u);
        EXPECT_EQ(copy->m_FlashPeriod, 42u);
        EXPECT_EQ(copy->m_Addr.m_WordAddr, 7u);
    }
    EXPECT_EQ(read->GetName(), QStringLiteral("LED0"));
}

} // namespace
