// Screens, jumps, keys and the window manager's repaint bookkeeping.
#include "Panel.h"
#include "RtElementEntry.h"

#include <gtest/gtest.h>

namespace {

using namespace fixture;

// Drives whole panels through key presses and posted jumps, and checks which frame is shown
// afterwards. Jumps wait in the window manager's queue until a step handles them, so the tests
// post or tap first, step, and then look at the frame. The later tests cover the focus order read
// from a frame, the list of dirty rectangles that decides when a repaint is requested, and a
// runtime that was given no usable image.
FrameLayout Frame(uint16_t a_Number, uint16_t a_Previous, uint16_t a_Next)
{
    FrameLayout f;
    f.number = a_Number, f.previous = a_Previous, f.next = a_Next;
    return f;
}

// Frame 1 has 0, no screen, as its previous one, while frame 3's next leads round to frame 1.
ImageLayout ThreeScreens()
{
    ImageLayout layout;
    layout.frames = {Frame(1, 0, 2), Frame(2, 1, 3), Frame(3, 2, 1)};
    return layout;
}

TEST(Screens, StartScreenComesFromTheSystemRecord)
{
    ImageLayout layout = ThreeScreens();
    layout.system.startFrame = 3;
    Panel panel(layout);
    EXPECT_EQ(panel.Frame(), 3u);
    EXPECT_EQ(panel.runtime->WindowManager().BaseScreen(), 3u);
}

TEST(Screens, PreviousAndNextKeysFollowTheFrameHeader)
{
    Panel panel(ThreeScreens());
    ASSERT_EQ(panel.Frame(), 1u);
    // Key 3 asks for the next frame and key 2 for the previous one.
    panel.Tap(3);
    EXPECT_EQ(panel.Frame(), 2u);
    panel.Tap(3);
    EXPECT_EQ(panel.Frame(), 3u);
    panel.Tap(2);
    EXPECT_EQ(panel.Frame(), 2u);
    // This is the screen that was just left, not the previous number in frame 2's header, which is
    // 1.
    EXPECT_EQ(panel.runtime->WindowManager().PreviousBaseScreen(), 3u);
    panel.Tap(2);
    panel.Tap(2); // frame 1 leads back to 0: no screen 0 is opened
    EXPECT_EQ(panel.Frame(), 1u);
}

TEST(Screens, EveryQueuedKeyPressCounts)
{
    Panel panel(ThreeScreens());
    // Two taps between two steps give two presses.
    panel.runtime->SetKeyBits(1u << 2);
    panel.runtime->SetKeyBits(0);
    panel.runtime->SetKeyBits(1u << 2);
    panel.runtime->SetKeyBits(0);
    panel.runtime->Step();
    EXPECT_EQ(panel.Frame(), 2u); // one change a step: the first press
    panel.Steps(3);
    EXPECT_EQ(panel.Frame(), 3u);
    EXPECT_EQ(panel.host.beeps, 2);

    // Two keys at once: both presses are handled in key order.
    panel.runtime->SetKeyBits((1u << 1) | (1u << 2));
    panel.runtime->Step();
    // Both keys are looked up in the header of frame 3, which is still the current one, and the
    // later jump wins.
    EXPECT_EQ(panel.Frame(), 1u); // key 2 jumps to 2, then key 3 to frame 3's next, 1
    panel.runtime->SetKeyBits(1u << 1); // release of key 3 only
    panel.runtime->SetKeyBits(0);
    panel.Steps(2);
    // Two more presses give two more beeps; the releases give none.
    EXPECT_EQ(panel.host.beeps, 4);
}

TEST(Screens, JumpsToTheCurrentOrAMissingFrameChangeNothing)
{
    Panel panel(ThreeScreens());
    CRtWindowManager& wm = panel.runtime->WindowManager();
    wm.PostJump(kEventJump, 1);
    wm.PostJump(kEventJump, 77);
    panel.runtime->Step();
    EXPECT_EQ(panel.Frame(), 1u);
    // Refused jumps are still taken off the queue, so they cannot block the valid one posted next.
    EXPECT_EQ(wm.QueuedEvents(), 0u);
    wm.PostJump(kEventJump, 3);
    panel.runtime->Step();
    EXPECT_EQ(panel.Frame(), 3u);
    wm.JumpToPrevious();
    panel.runtime->Step();
    EXPECT_EQ(panel.Frame(), 1u);
}

TEST(Screens, PlainJumpWaitsWhileASpecialScreenIsShown)
{
    ImageLayout layout = ThreeScreens();
    layout.system.saverFrame = 3;
    layout.frames[2].previous = 3, layout.frames[2].next = 3;
    Panel panel(layout);
    CRtWindowManager& wm = panel.runtime->WindowManager();
    wm.PostJump(kEventGateJump, 3);
    panel.runtime->Step();
    ASSERT_EQ(panel.Frame(), 3u);
    EXPECT_TRUE(panel.runtime->Screen().IsSpecial());
    // A gate jump shows the frame without making it the base screen, which is what ReturnToBase
    // relies on below.
    EXPECT_EQ(wm.BaseScreen(), 1u);

    wm.PostJump(kEventJump, 2); // only noted as the pending target
    panel.Steps(3);
    EXPECT_EQ(panel.Frame(), 3u);
    panel.Tap(3); // the previous and next keys do nothing on a special screen
    EXPECT_EQ(panel.Frame(), 3u);

    wm.ReturnToBase();
    panel.runtime->Step();
    EXPECT_EQ(panel.Frame(), 1u);
    // The return takes one step, and the pending target is opened by the step after it.
    panel.runtime->Step();
    EXPECT_EQ(panel.Frame(), 2u);
    EXPECT_EQ(wm.BaseScreen(), 2u);
}

TEST(Screens, PendingTargetThatCannotOpenIsGivenUp)
{
    ImageLayout layout = ThreeScreens();
    layout.system.saverFrame = 3;
    Panel panel(layout);
    CRtWindowManager& wm = panel.runtime->WindowManager();
    wm.PostJump(kEventGateJump, 3);
    panel.runtime->Step();
    // Frame 55 does not exist. The target is noted while the special screen is up, then dropped
    // after the return, leaving frame 1 and an empty queue.
    wm.PostJump(kEventJump, 55);
    wm.ReturnToBase();
    panel.Steps(4);
    EXPECT_EQ(panel.Frame(), 1u);
    EXPECT_EQ(wm.QueuedEvents(), 0u);
}

TEST(Screens, FocusListEndsAtAnIndexPastTheElements)
{
    const Picture dot = Picture::FromArt({"#"});
    struct Case {
        std::vector<uint16_t> raw;
        std::vector<int> order;
    };
    // In the first row the list stops at 3, so the 1 behind it is never reached. In the second the
    // repeated 1 is skipped and 0 still follows it.
    const Case cases[] = {
        {{2, 0, 3, 1}, {2, 0}},         // 3 = the element count ends the list
        {{1, 1, 0, 0xFFFF}, {1, 0}},    // an element listed twice keeps its place
        {{0xFFFF}, {}},
    };
    for (const Case& c : cases) {
        ImageLayout layout;
        FrameLayout f = Frame(1, 1, 1);
        for (int i = 0; i < 3; ++i)
            f.elements.push_back(PictureElement(2 * i, 0, dot));
        f.rawFocus = c.raw;
        layout.frames = {f};
        Panel panel(layout, 8, 1);
        const CRtScreen& screen = panel.runtime->Screen();
        std::vector<int> order;
        // The focus nodes are embedded in the element entries, so each node is turned back into an
        // element index by comparing addresses.
        for (const CRtListNode* n = screen.FocusList().First(); n; n = screen.FocusList().Next(n))
            for (uint32_t i = 0; i < screen.Elements().Count(); ++i)
                if (&screen.Elements().Nth(i)->Owner<CRtElementEntry>()->m_FocusNode == n)
                    order.push_back(int(i));
        EXPECT_EQ(order, c.order);
        // All three dots are drawn whatever the focus list holds, even when it is empty.
        EXPECT_EQ(panel.Lcd(), "#.#.#...\n");
    }
}

TEST(WindowManager, AFullDirtyListRepaintsTheWholeLcd)
{
    Panel panel(ThreeScreens());
    CRtWindowManager& wm = panel.runtime->WindowManager();
    // Lets the start screen's own repaint finish, so the dirty list starts out empty.
    panel.runtime->Step();
    ASSERT_EQ(wm.DirtyCount(), 0);
    for (int i = 0; i < 7; ++i)
        wm.AddDirty(RtRect::FromSize(6 * i, 0, 2, 2));
    EXPECT_EQ(wm.DirtyCount(), 7);
    EXPECT_EQ(wm.DirtyRect(3), RtRect::FromSize(18, 0, 2, 2));
    // Seven rectangles are kept one by one. The eighth makes the list collapse into a single entry
    // covering the whole LCD, and an index past the count then yields an empty rectangle.
    wm.AddDirty(RtRect::FromSize(0, 10, 2, 2));
    EXPECT_EQ(wm.DirtyCount(), 1);
    EXPECT_EQ(wm.DirtyRect(0), wm.Rect());
    EXPECT_EQ(wm.DirtyRect(1), RtRect::Empty());
    const int repaints = panel.host.repaints;
    panel.runtime->Step();
    EXPECT_EQ(panel.host.repaints, repaints + 1);
    EXPECT_EQ(wm.DirtyCount(), 0);
    panel.runtime->Step(); // nothing dirty: no repaint
    EXPECT_EQ(panel.host.repaints, repaints + 1);
}

TEST(Runtime, WithoutAGoodImageItShowsNothingAndRaisesNoUserData)
{
    TestHost host;
    CRtRuntime runtime(host);
    const uint8_t junk[] = {'O', 's', 't', 'r', 'e', 'x', 0};
    EXPECT_EQ(runtime.LoadImageBytes(junk, sizeof junk), RtLoadResult::kBadMagic);
    EXPECT_TRUE(runtime.Messages().IsRaised(kMessageNoUserData));
    // Starting and stepping must also work after a failed load; the screen then reports frame 0,
    // meaning none.
    runtime.Start(16, 4);
    runtime.Step();
    EXPECT_EQ(runtime.Screen().FrameNumber(), 0u);
}

} // namespace
