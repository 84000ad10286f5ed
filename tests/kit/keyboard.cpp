#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include "kit_screen.h"
#include "rtl/keys.h"

namespace {

using kit_test::KitScreen;

TEST_F(KitScreen, KeyPressedNeverBlocks) {
  EXPECT_FALSE(kit.KEYPRESSED());
  display.key('q');
  EXPECT_TRUE(kit.KEYPRESSED());
  EXPECT_TRUE(kit.KEYPRESSED());  // asking does not take the key
  EXPECT_EQ(kit.READKEY(), 'q');
  EXPECT_FALSE(kit.KEYPRESSED());
}

TEST_F(KitScreen, ReadKeyGivesTheCodesInOrderWithExtendedKeysAsZeroAndScan) {
  display.key('x').ext(rtl::kScanF10).key(rtl::kKeyEsc).text("\x81");
  for (std::uint8_t want : {std::uint8_t{'x'}, std::uint8_t{0}, rtl::kScanF10, rtl::kKeyEsc,
                            std::uint8_t{0x81}})
    EXPECT_EQ(kit.READKEY(), want);
}

TEST_F(KitScreen, KeyPressedTakesEventsOnlyUpToTheFirstKey) {
  display.move(1, 1).key('x').click(50, 60);
  EXPECT_TRUE(kit.KEYPRESSED());
  EXPECT_EQ(display.events_left(), 3u);  // the click is left for a mouse wait
}

TEST_F(KitScreen, ReadKeyPresentsBeforeItWaits) {
  kit.BAR(0, 0, 3, 3, 12);
  const int before = display.presents;
  EXPECT_THROW(kit.READKEY(), kit::ScriptExhausted);
  EXPECT_GT(display.presents, before);
  EXPECT_EQ(display.frame, kit.framebuffer());
}

TEST_F(KitScreen, KeyPressedPresentsAtMostAboutSixtyTimesASecond) {
  const int before = display.presents;
  for (int i = 0; i < 1000; ++i) kit.KEYPRESSED();
  EXPECT_LE(display.presents - before, 2);
}

TEST_F(KitScreen, ClosingTheWindowIsAQuitRequestFromWhicheverCallSeesIt) {
  load_menu_font();
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"KEYPRESSED", [&] { kit.KEYPRESSED(); }},
      {"READKEY", [&] { kit.READKEY(); }},
      {"WAITBUTTONPRESSED", [&] { kit.WAITBUTTONPRESSED(); }},
      {"EDITTEXT", [&] {
         std::string text = "abc";
         kit.EDITTEXT(menu_font, 0, 0, 100, 0, 240, text, 26);
       }},
  };
  for (const auto& [name, call] : calls) {
    display.move(3, 3).close_window().key('k');
    EXPECT_THROW(call(), kit::QuitRequest) << name;
    EXPECT_EQ(kit.READKEY(), 'k') << name;  // what came after the close is still there
  }
}

TEST_F(KitScreen, SigtermIsAQuitRequestDeliveredOnce) {
  std::raise(SIGTERM);
  EXPECT_THROW(kit.KEYPRESSED(), kit::QuitRequest);
  EXPECT_FALSE(kit.KEYPRESSED());
  std::raise(SIGINT);
  display.key('a');
  EXPECT_THROW(kit.READKEY(), kit::QuitRequest);
  EXPECT_EQ(kit.READKEY(), 'a');
}

}  // namespace
