/*
 * Covers an event list from its settings to its results: the compiled record, the sample row text,
 * the rendered rows, and the copies made by cloning and by reopening the project. The table-driven
 * tests start each case from a new list and change only the fields the case is about, so the
 * remaining expected values also pin the defaults. Rendering takes its font from a separate
 * CEventDefine, not from the list.
 */
#include "CEventDefine.h"
#include "CEventListGE.h"
#include "CHMIFrame.h"
#include "ImageTestProject.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The 8-byte record after the 12-byte head of an element without addresses.
QByteArray CompiledRecord(CEventListGE& a_List)
{
    // The image starts empty, so the head begins at offset 0 and mid(4) removes just the four
    // coordinate bytes. The other 8 head bytes stay in front of the record.
    CByteArray image;
    a_List.Compile(image);
    return image.Bytes().mid(4);
}

// The first byte packs the number flag in bit 0, date order + 1 from bit 1 and time format + 1
// from bit 4; a hidden date or time leaves its part 0. Order 3 with format 0 gives 1 + (4 << 1) +
// (1 << 4) = 0x19. The second byte holds the year flags, the third the separator character.
TEST(EventList, RecordsFollowTheColumnsAndDateStyle)
{
    CImageTestProject project;
    struct Case { const char* what; std::function<void(CEventListGE&)> set; const char* record; };
    const Case cases[] = {
        {"a new list: number, HH:MM, \"-\"", [](CEventListGE&) {}, "21 00 2d"},
        {"date order 3, HH:MM:SS",
         [](CEventListGE& a_List) { a_List.m_ShowDate = 1; a_List.m_DateOrder = 3; a_List.m_TimeFormat = 0; },
         "19 00 2d"},
        {"date order 0, \".\", no number",
         [](CEventListGE& a_List) { a_List.m_ShowNumber = 0; a_List.m_ShowDate = 1; a_List.m_DateOrder = 0;
                                    a_List.m_DateSeparator = 0; }, "22 00 2e"},
        {"date order 1, \"/\"",
         [](CEventListGE& a_List) { a_List.m_ShowDate = 1; a_List.m_DateOrder = 1; a_List.m_DateSeparator = 1; },
         "25 00 2f"},
        {"year flags without the date",
         [](CEventListGE& a_List) { a_List.m_FourDigitYear = 1; a_List.m_SuppressZeros = 1; }, "21 03 2d"},
        {"neither date nor time", [](CEventListGE& a_List) { a_List.m_ShowTime = 0; }, "01 00 2d"},
        {"stored values outside their tables",
         [](CEventListGE& a_List) { a_List.m_ShowDate = 1; a_List.m_DateOrder = 9; a_List.m_DateSeparator = 7;
                                    // Order 9 compiles like order 2 and format 5 like format 1: 1
                                    // + (3 << 1) + (2 << 4) = 0x27. Separator 7 becomes "-".
                                    a_List.m_TimeFormat = 5; }, "27 00 2d"},
    };
    for (const Case& c : cases) {
        CEventListGE list;
        c.set(list);
        const QByteArray record = CompiledRecord(list);
        const QByteArray fields = HexBytes(c.record);
        // The third byte of a case is not adjacent to the first two: the record is 02, two bytes,
        // a zero, the separator and three zeros. Comparing hex strings makes a mismatch readable.
        EXPECT_EQ(record.toHex(' ').toStdString(),
                  HexBytes("00 00 0000 00000000 02").append(fields.left(2)).append('\0').append(fields.mid(2))
                      .append(3, '\0').toHex(' ').toStdString())
            << c.what;
    }
}

TEST(EventList, SampleRowsFollowTheDateAndTimeFormats)
{
    // Month, day, hour and second have one digit each, so padding and zero suppression show up.
    // Suppression touches the date only: 7.5.24 but still 08:30.
    const QDateTime at(QDate(2024, 5, 7), QTime(8, 30, 9));
    struct Case { const char* what; std::function<void(CEventListGE&)> set; const char* row; };
    const Case cases[] = {
        {"a new list", [](CEventListGE&) {}, "3 08:30 "},
        {"year-month-day, four digits, seconds",
         [](CEventListGE& a_List) { a_List.m_ShowDate = 1; a_List.m_FourDigitYear = 1; a_List.m_TimeFormat = 0; },
         "3 2024-05-07 08:30:09 "},
        {"day.month.year, zeros suppressed",
         [](CEventListGE& a_List) { a_List.m_ShowDate = 1; a_List.m_DateOrder = 0; a_List.m_DateSeparator = 0;
                                    a_List.m_SuppressZeros = 1; }, "3 7.5.24 08:30 "},
        {"month/day/year",
         [](CEventListGE& a_List) { a_List.m_ShowDate = 1; a_List.m_DateOrder = 1; a_List.m_DateSeparator = 1; },
         "3 05/07/24 08:30 "},
        {"month-day only, no number, no time",
         [](CEventListGE& a_List) { a_List.m_ShowNumber = 0; a_List.m_ShowDate = 1; a_List.m_DateOrder = 3;
                                    a_List.m_ShowTime = 0; }, "05-07 "},
    };
    for (const Case& c : cases) {
        CEventListGE list;
        c.set(list);
        EXPECT_EQ(list.BuildSampleRow(3, false, at).toStdString(), c.row) << c.what;
        // Each part of a row ends in a space, so the content text follows without a further
        // separator.
        EXPECT_EQ(list.BuildSampleRow(3, true, at), QString::fromUtf8(c.row) + ResString(IDS_ALARM_CONTENT))
            << c.what;
    }
}

TEST(EventList, NewListCoversThePanelAndRowsFillIt)
{
    CImageTestProject project;
    CEventListGE list;
    EXPECT_EQ(list.GetType(), quint32(ElementEventList));
    EXPECT_EQ(QRect(list.GetLeft(), list.GetTop(), list.GetWidth(), list.GetHeight()), QRect(0, 0, 192, 64));
    CEventDefine events;
    events.m_FontSizeIndex = 0;
    const QImage rows = list.RenderRows(events, QDateTime(QDate(2024, 5, 7), QTime(8, 30)));
    // The size must hold before pixels near the far corner are read.
    ASSERT_EQ(rows.size(), QSize(192, 64));
    // Eight 8-dot rows of "n HH:MM " padded with "#" to the width: ink in the
    // last cell of the last row.
    const QRgb background = rows.pixel(191, 63);
    // Cells are 6 dots wide and rows 8 high, so the last cell spans x 186 to 191 and y 56 to 63.
    bool ink = false;
    for (int y = 56; y < 64; ++y)
        for (int x = 186; x < 192; ++x)
            ink = ink || rows.pixel(x, y) != background;
    EXPECT_TRUE(ink);
}

TEST(EventList, FontThatMeasuresNothingDrawsEmptyRows)
{
    CImageTestProject project;
    CEventListGE list;
    CEventDefine events;
    events.m_FontName = QStringLiteral("No Such Face Here");
    for (quint32 size : {1u, 4u, 77u}) {
        // The image keeps the panel size at each of these size indexes, even though no text can be
        // measured.
        events.m_FontSizeIndex = size;
        const QImage rows = list.RenderRows(events, QDateTime(QDate(2024, 5, 7), QTime(8, 30)));
        EXPECT_EQ(rows.size(), QSize(192, 64)) << size;
    }
}

TEST(EventList, ProjectFileAndClonesKeepEveryField)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    auto* list = new CEventListGE;
    // Every value differs from that of a new list, so a field missed in saving or cloning comes
    // back as its default and fails below.
    list->m_ShowNumber = 0;
    list->m_ShowDate = 1;
    list->m_DateOrder = 1;
    list->m_DateSeparator = 0;
    list->m_FourDigitYear = 1;
    list->m_SuppressZeros = 1;
    list->m_ShowTime = 0;
    list->m_TimeFormat = 0;
    project.Add(frame, list, 0, 0);
    list->SetWidth(100);
    // Cloned after SetWidth, so that both copies must show the width 100, and before Reopen, after
    // which the list is looked up again instead of using the old pointer.
    std::unique_ptr<CGraphElement> clone(list->Clone());
    project.Reopen();
    const auto* read =
        dynamic_cast<CEventListGE*>(project.Project().GetFrameList().GetHead()->GetElementList().GetHead());
    for (const CEventListGE* copy : {read, dynamic_cast<const CEventListGE*>(clone.get())}) {
        // A failed cast gives null and ends the test here, which also protects the use of read
        // after the loop.
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetWidth(), 100);
        EXPECT_EQ(copy->m_ShowNumber, 0u);
        EXPECT_EQ(copy->m_ShowDate, 1u);
        EXPECT_EQ(copy->m_DateOrder, 1u);
        EXPECT_EQ(copy->m_DateSeparator, 0u);
        EXPECT_EQ(copy->m_FourDigitYear, 1u);
        EXPECT_EQ(copy->m_SuppressZeros, 1u);
        EXPECT_EQ(copy->m_ShowTime, 0u);
        EXPECT_EQ(copy->m_TimeFormat, 0u);
    }
    EXPECT_EQ(read->GetName(), QStringLiteral("EV0"));
}

} // namespace
