/*
 * Checks a frame's element numbering, list order, cloning, archive record and compiled image. The
 * fixture gives each test a fresh frame, and Add hands it a new element, which AddElement numbers.
 * The compile tests first create a document and set its panel size, although the document isn't
 * passed to CompileFrame.
 */
#include "ByteBuffer.h"
#include "CArchive.h"
#include "CHMIFrame.h"
#include "CWX700Doc.h"
#include "ProjectTestSupport.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterProjectTestClasses(); }

    // The frame takes over the element; the returned pointer is for the test to look at and must
    // not be deleted.
    CTestElement* Add(quint32 a_Type = ElementLamp)
    {
        auto* element = new CTestElement(a_Type);
        m_Frame.AddElement(element);
        return element;
    }

    QList<quint16> Numbers() const
    {
        QList<quint16> numbers;
        for (CGraphElement* element : m_Frame.GetElementList())
            numbers.append(element->GetID());
        return numbers;
    }

    CHMIFrame m_Frame;
};

TEST_F(FrameTest, AddedElementsTakeTheLowestFreeNumberOfTheirType)
{
    Add();
    CTestElement* second = Add();
    Add();
    Add(ElementRegister);
    // Numbers run separately per type, so the register starts at 0 again beside lamps 0, 1 and 2.
    EXPECT_EQ(Numbers(), (QList<quint16>{0, 1, 2, 0}));
    EXPECT_EQ(second->GetName(), QStringLiteral("LED1"));
    // An element already in the frame is refused with 0 and isn't listed twice.
    EXPECT_EQ(m_Frame.AddElement(second), 0);

    EXPECT_EQ(m_Frame.RemoveElement(second), 1);
    // Removing the second lamp freed number 1, which is now the lowest gap. That leaves 0, 1 and 2
    // in use, so the pasted lamp below can't keep 0 and gets 3.
    EXPECT_EQ(Add()->GetID(), 1);

    // A pasted element keeps the number it was written with only when free.
    auto* pasted = new CTestElement;
    pasted->m_ID = 0;
    m_Frame.AddElement(pasted);
    EXPECT_EQ(pasted->GetID(), 3);
}

TEST_F(FrameTest, RemovingAnElementOfAnotherOwnerLeavesItAlone)
{
    Add();
    // This object is on the stack, so a frame that deleted it would corrupt the test.
    CTestElement stranger; // owned by this test, not by the frame
    EXPECT_EQ(m_Frame.RemoveElement(&stranger), 0);
    EXPECT_EQ(m_Frame.GetElementList().GetCount(), 1);
}

TEST_F(FrameTest, CloneCopiesFieldsAndRenumbersElements)
{
    m_Frame.SetID(9);
    m_Frame.SetDesc(QStringLiteral("报警"));
    m_Frame.SetPrev(3);
    m_Frame.SetNext(7);
    for (quint16 number : {2, 5, 7}) {
        auto* lamp = new CTestElement;
        // Going straight to the list avoids the numbering in AddElement, which would close the
        // gaps this test needs. The clone turns 2, 5, 7 into 0, 1, 2.
        m_Frame.GetElementList().AddTail(lamp);
        lamp->SetID(number);
    }
    std::unique_ptr<CHMIFrame> clone(m_Frame.Clone());
    EXPECT_EQ(clone->GetID(), 9);
    // No name was set; it follows from the frame number.
    EXPECT_EQ(clone->GetName(), QStringLiteral("HMI9"));
    EXPECT_EQ(clone->GetDesc(), QStringLiteral("报警"));
    EXPECT_EQ(clone->GetPrev(), 3);
    EXPECT_EQ(clone->GetNext(), 7);
    QList<quint16> numbers;
    for (CGraphElement* element : clone->GetElementList())
        numbers.append(element->GetID());
    EXPECT_EQ(numbers, (QList<quint16>{0, 1, 2}));
}

TEST_F(FrameTest, ZOrderMovesKeepSelectionOrder)
{
    CTestElement* a = Add();
    CTestElement* b = Add();
    CTestElement* c = Add();
    CTestElement* d = Add();
    CObList selection;
    // The selection lists c before a, the reverse of their order in the frame. Moving to the head
    // gives a, c, b, d and moving to the tail gives b, d, a, c, so a stays before c both times.
    selection.AddTail(c);
    selection.AddTail(a);
    m_Frame.MoveElementsToHead(selection);
    EXPECT_EQ(m_Frame.GetElementList().GetAt(1), c);
    EXPECT_EQ(m_Frame.GetElementList().GetAt(2), b);
    m_Frame.MoveElementsToTail(selection);
    EXPECT_EQ(m_Frame.GetElementList().GetAt(0), b);
    EXPECT_EQ(m_Frame.GetElementList().GetAt(1), d);
    EXPECT_EQ(m_Frame.GetElementList().GetAt(3), c);
}

TEST_F(FrameTest, CountsTrends)
{
    Add(ElementTrend);
    Add();
    Add(ElementTrend);
    EXPECT_EQ(m_Frame.CountTrends(), 2);
}

TEST_F(FrameTest, RecordStoresNextBeforePrevious)
{
    // Three different values make any exchange of number, next and previous visible in the bytes.
    m_Frame.SetID(2);
    m_Frame.SetPrev(3);
    m_Frame.SetNext(7);
    const QByteArray bytes = StoreArchive([&](CArchive& ar) { m_Frame.Serialize(ar); });
    // version, name "HMI2", empty description, number, next, previous, no elements
    EXPECT_EQ(bytes.toHex(), "01000000" "fffeff04" "48004d0049003200" "fffeff00" "0200" "0700" "0300" "0000");

    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    // The buffer must be open before the archive reads from it.
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    CHMIFrame read;
    read.Serialize(ar);
    EXPECT_EQ(read.GetNext(), 7);
    EXPECT_EQ(read.GetPrev(), 3);
    EXPECT_EQ(read.GetName(), QStringLiteral("HMI2"));
}

TEST_F(FrameTest, EmptyFrameCompilesTo22Bytes)
{
    CWX700Doc doc;
    doc.SetPanelSize(192, 64);
    // The image holds the number low byte first, as 0201, and then previous before next, the
    // reverse of the archive record.
    m_Frame.SetID(0x0102);
    m_Frame.SetPrev(3);
    m_Frame.SetNext(4);
    CByteArray image;
    CMarkerCompiler compiler;
    m_Frame.CompileFrame(image, compiler);
    EXPECT_EQ(image.Bytes().toHex(), "04000000" "0000bf3f" "0201" "0000" "0300" "0400" "0000" "0000" "ffff");
}

TEST_F(FrameTest, CompiledFrameListsOffsetsTypesAndFocusOrder)
{
    CWX700Doc doc;
    doc.SetPanelSize(128, 64);
    // Elements are listed by ascending focus number, and equal numbers keep list order: 2 puts
    // element 2 first, then the two fives give 0 and 3. Element 1 has no focus and is left out,
    // and ffff ends the list.
    const quint32 focus[] = {5, kNoFocus, 2, 5};
    for (quint32 f : focus)
        Add(f == kNoFocus ? ElementStaticText : ElementRegister)->SetFocusNumber(f);
    CByteArray image;
    AppendU8(image, 0xEE); // the frame starts unaligned inside the image
    CMarkerCompiler compiler;
    m_Frame.CompileFrame(image, compiler);

    // Dropping the leading byte makes the positions below relative to the frame. The stored record
    // offsets count from the start of the image instead, so they are used on the whole image.
    const QByteArray frame = image.Bytes().mid(1);
    // The count at 18 is 4, so the offsets take 4 * 4 bytes from 20, the types 4 * 2 bytes from
    // 36, and the focus list starts at 44.
    EXPECT_EQ(frame.mid(18, 2).toHex(), "0400");
    EXPECT_EQ(frame.mid(36, 8).toHex(), "0400020004000400");           // types
    EXPECT_EQ(frame.mid(44, 8).toHex(), "020000000300ffff");           // focus list
    // Records start on 4-byte boundaries of the image, in list order.
    const QByteArray offsets = frame.mid(20, 16);
    const DWORD first = qFromLittleEndian<DWORD>(offsets.constData());
    EXPECT_EQ(first % 4, 0u);
    EXPECT_EQ(image.Bytes().mid(first, 3), QByteArray("E\x04\x00", 3));
    const DWORD second = qFromLittleEndian<DWORD>(offsets.constData() + 4);
    // The three bytes checked per record, "E" and a little-endian type, are followed by the next
    // record at a multiple of four, hence a step of 4 and not 3.
    EXPECT_EQ(second, first + 4);
    EXPECT_EQ(image.Bytes().mid(second, 3), QByteArray("E\x02\x00", 3));
}

} // namespace
