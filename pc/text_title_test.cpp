#include "text_title.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pc {
namespace {

// The title reaches the window title inside a control sequence: no byte of
// it may end that sequence or start another.
TEST(TextTitle, IsThePcFormOfTheLaunchersTitleWithoutControlCharacters) {
  unsetenv("SELAH_TEXT_TITLE");
  EXPECT_EQ(textTitle(), "");
  setenv("SELAH_TEXT_TITLE", "Reina-Valera 1909 \xC3\xB1 \xE2\x82\xAC", 1);  // ñ has a PC form, € none
  EXPECT_EQ(textTitle(), "Reina-Valera 1909 \xA4 ?");
  setenv("SELAH_TEXT_TITLE", "King\x1b]2;x\x07James\x9c", 1);
  EXPECT_EQ(textTitle(), "King ]2;x James?");
  unsetenv("SELAH_TEXT_TITLE");
}

}  // namespace
}  // namespace pc
