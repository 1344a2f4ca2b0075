/*
 * Checks the routines that pass messages, the modified flag and the title to the application's
 * windows. A recording object is bound through CScopedAppWindows; it notes what arrives and gives
 * back a preset result, which the tests then compare.
 */
#include "CRecordingAppWindows.h"

#include <gtest/gtest.h>

namespace {

using Target = CRecordingAppWindows::Target;

TEST(AppWindows, MessageNumbersAreTheViewsOwn)
{
    // The numbers are written out a second time, so a changed constant fails here. 1034 has no
    // entry.
    const struct { UINT m_Message; UINT m_Number; } cases[] = {
        {UM_SHOW_FRAME_PROPS, 1028}, {UM_SHOW_ELEMENT_PROPS, 1029}, {UM_PROJECT_LOADED, 1030},
        {UM_NEW_PROJECT, 1031},      {UM_MOUSE_POS, 1032},          {UM_ELEMENT_CHANGED, 1033},
        {UM_REFRESH_PROPS, 1035},    {UM_REFRESH_POSITION, 1036},   {UM_SET_ADDR_WIDTH, 1037},
        {UM_REFRESH_SIZE, 1038},     {UM_ELEMENT_RESIZED, 1039},    {UM_SET_ADDR_LENGTH, 1040},
        {UM_ADDR_CHANGED, 1041},     {UM_REBUILD_TREE, 1042},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.m_Message, c.m_Number);
}

TEST(AppWindows, WithoutWindowsEverythingIsANoOp)
{
    CScopedAppWindows none(nullptr);
    EXPECT_EQ(SendToCurrentView(UM_REBUILD_TREE), 0);
    EXPECT_EQ(SendToMainWindow(UM_MOUSE_POS, 1, 2), 0);
    EXPECT_EQ(GetCurrentView(), nullptr);
    EXPECT_EQ(GetActiveDoc(), nullptr);
    EXPECT_EQ(GetActiveProject(), nullptr);
    // These four calls return nothing, so the test only requires that they come back.
    NotifyElementChanged(nullptr);
    SetActiveDocModified(true);
    SetMainWindowTitle("x");
    OpenLanguageSettings();
}

TEST(AppWindows, SendsReachTheirWindowSynchronously)
{
    CRecordingAppWindows windows;
    CScopedAppWindows bound(&windows);
    // 42 differs from the 0 given without a window, which shows that the result really comes from
    // the bound object.
    windows.m_Result = 42;

    // A made-up address, compared below as a number, shows that the element pointer travels as the
    // message's WPARAM.
    auto* element = reinterpret_cast<CGraphElement*>(quintptr{0x1234});
    NotifyElementChanged(element);
    EXPECT_EQ(SendToCurrentView(UM_REFRESH_PROPS), 42);
    EXPECT_EQ(SendToMainWindow(UM_MOUSE_POS, 7, 9), 42);
    OpenLanguageSettings();

    ASSERT_EQ(windows.m_Sent.size(), 4);
    const auto& changed = windows.m_Sent[0];
    EXPECT_EQ(changed.m_Target, Target::View);
    EXPECT_EQ(changed.m_Message, UM_ELEMENT_CHANGED);
    EXPECT_EQ(changed.m_WParam, quintptr{0x1234});
    EXPECT_EQ(changed.m_LParam, 0);
    EXPECT_EQ(windows.m_Sent[1].m_Message, UM_REFRESH_PROPS);
    EXPECT_EQ(windows.m_Sent[2].m_Target, Target::MainWindow);
    EXPECT_EQ(windows.m_Sent[2].m_LParam, 9);
    EXPECT_EQ(windows.m_Sent[3].m_Target, Target::MainWindow);
    // 0x0111 is the Windows message WM_COMMAND, so the language settings are opened as command
    // 32783.
    EXPECT_EQ(windows.m_Sent[3].m_Message, 0x0111u);
    EXPECT_EQ(windows.m_Sent[3].m_WParam, 32783u);

    windows.m_HasView = false;
    // The preset result is still 42, but without a view the send gives 0 and nothing is recorded.
    EXPECT_EQ(SendToCurrentView(UM_REBUILD_TREE), 0);
    EXPECT_EQ(windows.m_Sent.size(), 4);

    SetActiveDocModified(true);
    SetMainWindowTitle("KM510 - a");
    EXPECT_TRUE(windows.m_Modified);
    EXPECT_EQ(windows.m_Title, "KM510 - a");
}

} // namespace
