// The mouse: the pointer, its area, the press and release waits and the wait for a key or a press.
#include <gtest/gtest.h>

#include "kit_screen.h"

namespace {

using kit_test::KitScreen;

// Drives the kit's mouse calls with scripted moves, presses and releases, and compares the
// position the kit reports with the one the display was last given. The kit learns of movement
// only while a call takes events, so the tests run a wait before they ask where the pointer is.
// Both helpers build on this: one reads the position, the other plays a whole choice.
class Mouse : public KitScreen {
 protected:
  std::pair<int, int> where() const {
    // The -1 start values match no expected position, so a call that left them unset would fail
    // the test.
    std::int32_t x = -1, y = -1;
    kit.MOUSECOORDS(x, y);
    return {x, y};
  }
  // One menu screen's choice: wait for the release, then for a press.
  std::pair<int, int> choose() {
    // Without this wait a button still held from the previous choice could be taken for a new one.
    kit.WAITBUTTONRELEASED();
    kit.WAITBUTTONPRESSED();
    return where();
  }
};

TEST_F(Mouse, InitMouseShowsThePointerAtTheCentreOverTheWholeScreen) {
  // Hidden first, so that the visible pointer checked below is INITMOUSE's doing.
  kit.MOUSEOFF();
  kit.INITMOUSE();
  EXPECT_EQ(where(), std::pair(400, 300));
  EXPECT_EQ(std::pair(display.warp_x, display.warp_y), std::pair(400, 300));
  // Both coordinates are off the 800x600 screen and are clamped separately: -20 becomes 0 and 9000
  // becomes 599.
  display.move(-20, 9000).press();
  kit.WAITBUTTONPRESSED();
  EXPECT_EQ(where(), std::pair(0, 599));
  // The display records the pointer only when a frame is presented.
  kit.present(true);
  EXPECT_TRUE(display.pointer_visible);
  EXPECT_EQ(std::pair(display.pointer_x, display.pointer_y), std::pair(0, 599));
}

TEST_F(Mouse, WaitKeyOrButtonEndsOnAKeyLeftWaitingOrOnAPress) {
  kit.INITMOUSE();
  display.move(10, 20).key('x');
  EXPECT_TRUE(kit.WAITKEYORBUTTON());
  EXPECT_EQ(kit.READKEY(), 'x');
  display.move(30, 40).press();
  EXPECT_FALSE(kit.WAITKEYORBUTTON());
  EXPECT_EQ(where(), std::pair(30, 40));
  EXPECT_FALSE(kit.KEYPRESSED());
}

TEST_F(Mouse, MouseOffHidesThePointerAndMouseOnShowsIt) {
  kit.INITMOUSE();
  kit.MOUSEOFF();
  kit.present(true);
  EXPECT_FALSE(display.pointer_visible);
  kit.MOUSEON();
  kit.present(true);
  EXPECT_TRUE(display.pointer_visible);
}

TEST_F(Mouse, TheAreaConfinesEveryPosition) {
  kit.INITMOUSE();
  // The corners are sorted per axis, giving x from 290 to 510 and y from 90 to 530.
  kit.SETMOUSEAREA(510, 530, 290, 90);  // corners in either order
  struct Case {
    int x, y, want_x, want_y;
  };
  for (const Case c : {Case{100, 50, 290, 90}, Case{900, 700, 510, 530}, Case{300, 600, 300, 530},
                       Case{400, 300, 400, 300}, Case{290, 530, 290, 530}}) {
    // The wait stops at the press, so the release stays in the script and is taken by the next
    // round's choose().
    display.move(c.x, c.y).press().release();
    EXPECT_EQ(choose(), std::pair(c.want_x, c.want_y)) << c.x << "," << c.y;
  }
}

TEST_F(Mouse, SettingTheAreaPullsThePointerIntoIt) {
  kit.INITMOUSE();
  // The pointer stood at the centre, (400, 300), so it is pulled to the nearest corner.
  kit.SETMOUSEAREA(0, 0, 100, 50);
  EXPECT_EQ(where(), std::pair(100, 50));
  EXPECT_EQ(std::pair(display.warp_x, display.warp_y), std::pair(100, 50));
}

TEST_F(Mouse, SetMousePositionIsClampedAndMovesTheRealPointer) {
  kit.INITMOUSE();
  kit.SETMOUSEAREA(290, 90, 510, 530);
  kit.SETMOUSEPOSITION(290, 90);
  EXPECT_EQ(where(), std::pair(290, 90));
  kit.SETMOUSEPOSITION(0, 999);
  EXPECT_EQ(where(), std::pair(290, 530));
  EXPECT_EQ(std::pair(display.warp_x, display.warp_y), std::pair(290, 530));
}

TEST_F(Mouse, AHeldPressDoesNotChooseTwice) {
  kit.INITMOUSE();
  // The first choice ends at the press at (300, 100). The second must pass the move to (300, 140)
  // and the release before the press at (300, 180) counts.
  display.move(300, 100).press().move(300, 140).release().move(300, 180).press();
  EXPECT_EQ(choose(), std::pair(300, 100));
  EXPECT_EQ(choose(), std::pair(300, 180));  // the next screen waited for the release first
  EXPECT_THROW(kit.WAITBUTTONRELEASED(), kit::ScriptExhausted);  // still held: it waits
}

TEST_F(Mouse, WaitButtonReleasedReturnsAtOnceWhenNoButtonIsDown) {
  display.click(10, 10);
  kit.WAITBUTTONRELEASED();
  EXPECT_EQ(display.events_left(), 3u);
}

TEST_F(Mouse, KeysMetWhileWaitingForAPressAreKept) {
  // The extended key is kept as its full pair, 0 and 72, behind the 'a'.
  display.key('a').ext(72).click(5, 5);
  kit.WAITBUTTONPRESSED();
  ASSERT_TRUE(kit.KEYPRESSED());
  EXPECT_EQ(kit.READKEY(), 'a');
  EXPECT_EQ(kit.READKEY(), 0);
  EXPECT_EQ(kit.READKEY(), 72);
}

TEST_F(Mouse, WaitingPresentsTheScreenWithThePointer) {
  kit.INITMOUSE();
  kit.BAR(0, 0, 9, 9, 77);
  const int before = display.presents;
  EXPECT_THROW(kit.WAITBUTTONPRESSED(), kit::ScriptExhausted);
  EXPECT_GT(display.presents, before);
  EXPECT_EQ(display.frame, kit.framebuffer());
  EXPECT_TRUE(display.pointer_visible);
}

}  // namespace
