// The keyboard and the kit's waits: key codes in order, polling and presenting, quit requests and
// lost windows, the idle wait, the poll hook and dropped keys.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "kit_screen.h"
#include "rtl/keys.h"

namespace {

using kit_test::KitScreen;

// Scripts key, pointer, close and loss events into the fixture's display, calls the kit, and
// checks what each call returns or throws and which events it leaves. An event moves from the
// display's script into the kit only when a call takes it, so a key may be waiting in either
// place. ScriptExhausted stands for a wait that would otherwise block for ever.
TEST_F(KitScreen, KeyPressedNeverBlocks) {
  EXPECT_FALSE(kit.KEYPRESSED());
  display.key('q');
  EXPECT_TRUE(kit.KEYPRESSED());
  EXPECT_TRUE(kit.KEYPRESSED());  // asking does not take the key
  EXPECT_EQ(kit.READKEY(), 'q');
  EXPECT_FALSE(kit.KEYPRESSED());
}

TEST_F(KitScreen, ReadKeyGivesTheCodesInOrderWithExtendedKeysAsZeroAndScan) {
  // One extended key takes two reads, first 0 and then its scan code, so four scripted items give
  // five codes.
  display.key('x').ext(rtl::kScanF10).key(rtl::kKeyEsc).text("\x81");
  for (std::uint8_t want :
       {std::uint8_t{'x'}, std::uint8_t{0}, rtl::kScanF10, rtl::kKeyEsc, std::uint8_t{0x81}})
    EXPECT_EQ(kit.READKEY(), want);
}

TEST_F(KitScreen, KeyPressedTakesEventsOnlyUpToTheFirstKey) {
  // The click counts as three events, so the script holds five; the move and the key are taken and
  // three stay.
  display.move(1, 1).key('x').click(50, 60);
  EXPECT_TRUE(kit.KEYPRESSED());
  EXPECT_EQ(display.events_left(), 3u);  // the click is left for a mouse wait
}

TEST_F(KitScreen, ReadKeyPresentsBeforeItWaits) {
  kit.BAR(0, 0, 3, 3, 12);
  const int before = display.presents;
  // With an empty script the exception shows that READKEY reached its wait, so the higher present
  // count must come from before it.
  EXPECT_THROW(kit.READKEY(), kit::ScriptExhausted);
  EXPECT_GT(display.presents, before);
  EXPECT_EQ(display.frame, kit.framebuffer());
}

TEST_F(KitScreen, KeyPressedPresentsAtMostAboutSixtyTimesASecond) {
  const int before = display.presents;
  for (int i = 0; i < 1000; ++i) kit.KEYPRESSED();
  EXPECT_LE(display.presents - before, 2);
}

TEST_F(KitScreen, AnUnchangedPictureIsNotSentAgain) {
  kit.BAR(0, 0, 3, 3, 12);
  kit.present(true);
  struct Change {
    const char* what;
    std::function<void()> make;
    bool sent;
  };
  const Change changes[] = {
      {"drawn again, the same", [&] { kit.BAR(0, 0, 3, 3, 12); }, false},
      {"a pixel changed", [&] { kit.PUTPIXEL(5, 5, 1); }, true},
      {"the hidden pointer moved", [&] { kit.SETMOUSEPOSITION(100, 100); }, false},
      {"the pointer shown", [&] { kit.MOUSEON(); }, true},
      {"the shown pointer moved", [&] { kit.SETMOUSEPOSITION(200, 100); }, true},
      {"the pointer hidden", [&] { kit.MOUSEOFF(); }, true},
  };
  for (const Change& c : changes) {
    const int before = display.presents;
    c.make();
    kit.present(true);
    EXPECT_EQ(display.presents, before + (c.sent ? 1 : 0)) << c.what;
  }
}

TEST_F(KitScreen, AnUnchangedFrameAdvancesThePresentCadenceAsAShownOneDoes) {
  using namespace std::chrono_literals;
  const int shown = display.presents;
  std::this_thread::sleep_for(50ms);  // well past a frame's interval
  const auto skipped = std::chrono::steady_clock::now();
  kit.present();  // due, and found unchanged
  kit.PUTPIXEL(5, 5, 1);
  kit.present();
  // A machine that stalled for a whole frame's interval right here proves nothing either way.
  if (std::chrono::steady_clock::now() - skipped < 10ms) {
    EXPECT_EQ(display.presents, shown) << "a frame's interval has not passed since the skip";
  }
  std::this_thread::sleep_for(50ms);
  kit.present();
  EXPECT_EQ(display.presents, shown + 1);
}

TEST_F(KitScreen, APictureTheWindowFailedToShowIsSentAgain) {
  kit.PUTPIXEL(5, 5, 1);
  display.fail_present = true;
  kit.present(true);
  display.fail_present = false;
  const int before = display.presents;
  kit.present(true);
  EXPECT_EQ(display.presents, before + 1);
  EXPECT_EQ(display.frame, kit.framebuffer());
}

TEST_F(KitScreen, SettingTheSameModeAgainPresentsTheClearedScreen) {
  kit.BAR(0, 0, 3, 3, 12);
  kit.present(true);
  for (const char* shown_before : {"a drawing", "the cleared screen itself"}) {
    const int before = display.presents;
    ASSERT_TRUE(kit.SETMODEGRAPHIX(800, 600, 256));
    EXPECT_EQ(display.presents, before + 1) << shown_before;
    EXPECT_EQ(display.frame, std::vector<std::uint8_t>(800 * 600, 0)) << shown_before;
  }
}

TEST_F(KitScreen, ClosingTheWindowIsAQuitRequestFromWhicheverCallSeesIt) {
  load_menu_font();
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"KEYPRESSED", [&] { kit.KEYPRESSED(); }},
      {"READKEY", [&] { kit.READKEY(); }},
      {"WAITBUTTONPRESSED", [&] { kit.WAITBUTTONPRESSED(); }},
      {"EDITTEXT",
       [&] {
         std::string text = "abc";
         kit.EDITTEXT(menu_font, 0, 0, 100, 0, 240, text, 26);
       }},
  };
  for (const auto& [name, call] : calls) {
    // The move shows that a call passes over harmless events to reach the close. Reading the 'k'
    // afterwards also empties the script for the next call in the table.
    display.move(3, 3).close_window().key('k');
    EXPECT_THROW(call(), kit::QuitRequest) << name;
    EXPECT_EQ(kit.READKEY(), 'k') << name;  // what came after the close is still there
  }
}

TEST_F(KitScreen, ALostWindowEndsWhicheverCallSeesItAndTheIdleCallsAsWell) {
  display.key('a').lose_window();
  // Events keep their order: the key typed before the loss is still delivered, and only the next
  // read throws.
  EXPECT_EQ(kit.READKEY(), 'a');
  EXPECT_THROW(kit.READKEY(), kit::DisplayLost);
  display.lose_window();
  EXPECT_THROW(kit.idle(10), kit::DisplayLost);
  display.key('b').lose_window();
  EXPECT_THROW(kit.check_quit(), kit::DisplayLost) << "seen behind a key, which stays";
  EXPECT_EQ(kit.READKEY(), 'b');
}

TEST_F(KitScreen, TheQuitCheckSeesACloseBehindKeysWithoutTakingThem) {
  display.key('x').key('y').close_window();
  EXPECT_THROW(kit.check_quit(), kit::QuitRequest);
  EXPECT_EQ(kit.READKEY(), 'x');
  EXPECT_EQ(kit.READKEY(), 'y');
}

TEST_F(KitScreen, TheIdleWaitTakesOneEventAndNoneWhileAKeyWaits) {
  display.key('p').key('q');
  // The first wait takes 'p' into the kit and leaves 'q' with the display. The second finds 'p'
  // waiting and returns without touching the display.
  kit.idle(10);
  EXPECT_EQ(display.timed_waits, 1);
  EXPECT_EQ(display.events_left(), 1u);
  kit.idle(10);
  EXPECT_EQ(display.timed_waits, 1) << "a key is waiting: no wait";
  EXPECT_EQ(kit.READKEY(), 'p');
  EXPECT_EQ(kit.READKEY(), 'q');
}

TEST_F(KitScreen, ThePollHookRunsAfterEveryPollAndSaysWhenTheKitWillBlock) {
  std::vector<bool> calls;
  kit.set_poll_hook([&](bool waiting) { calls.push_back(waiting); });
  kit.KEYPRESSED();
  kit.idle(10);
  display.key('k');
  kit.READKEY();  // the key is there at once: no block
  // The two entries come from KEYPRESSED and idle; READKEY added none because its key was ready.
  EXPECT_EQ(calls, (std::vector<bool>{false, false}));
  calls.clear();
  EXPECT_THROW(kit.READKEY(), kit::ScriptExhausted);
  EXPECT_EQ(calls, std::vector<bool>{true}) << "said before the wait";
}

TEST_F(KitScreen, DroppingKeysForgetsWhatWasTypedAndKeepsWhatIsStillComing) {
  display.key('a').key('b');
  ASSERT_TRUE(kit.KEYPRESSED());  // takes a; b is still with the display
  // Only 'a' has reached the kit, so only 'a' is dropped.
  kit.drop_keys();
  EXPECT_EQ(kit.READKEY(), 'b');
}

TEST_F(KitScreen, SigtermIsAQuitRequestDeliveredOnce) {
  // raise returns after the handler has run, so the request is already pending when KEYPRESSED is
  // called.
  std::raise(SIGTERM);
  EXPECT_THROW(kit.KEYPRESSED(), kit::QuitRequest);
  EXPECT_FALSE(kit.KEYPRESSED());
  std::raise(SIGINT);
  display.key('a');
  // The signal is served ahead of the queued key, which the next read still gets.
  EXPECT_THROW(kit.READKEY(), kit::QuitRequest);
  EXPECT_EQ(kit.READKEY(), 'a');
}

}  // namespace
