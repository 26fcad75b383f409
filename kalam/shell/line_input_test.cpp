/*
 * Feeds key scripts to LineInput and checks the text it returns, then the field as drawn. Typed
 * places the field at column 32 of row 25, which leaves room for 48 characters.
 */
#include "line_input.h"

#include <gtest/gtest.h>

#include "pc/testing/script_run.h"
#include "screenkit/screen_kit.h"

namespace kalam {
namespace {

std::string Typed(const std::string& script) {
  pc::testing::ScriptRun run(script);
  screenkit::StartScreenKit();
  std::string result;
  // False means that LineInput returned before the script was used up, so each script has to end
  // in Enter or Esc.
  EXPECT_FALSE(run.runToEnd([&] { result = LineInput(kColourPalette, 32, 25); }));
  return result;
}

TEST(LineInput, EditingKeys) {
  struct Case {
    const char* script;
    const char* result;
  };
  // In the Home Backspace Left case both keys find the cursor at position 1 and do nothing, so x
  // overwrites the a.
  const Case cases[] = {
      {R"("notes.txt" Enter)", "notes.txt"},
      {R"("abc" Esc)", ""},
      {R"(Enter)", ""},
      {R"("abc" Home "X" Enter)", "Xbc"},               // overwrite at the start
      {R"("abc" Home Ins "X" Enter)", "Xabc"},          // insert
      {R"("abc" Left Backspace Enter)", "ac"},
      {R"("abc" Home Del Enter)", "bc"},
      {R"("abc" End Del "d" Enter)", "abcd"},
      {R"("ab" Home Right Right Right Right "c" Enter)", "abc"},  // not past the end
      {R"("ab" Home Backspace Left "x" Enter)", "xb"},
      {R"("a" F1 Up Code-200 Tab "b" Enter)", "ab"},    // other keys are ignored
      {R"("Ab" Enter)", "Ab"},                          // not upper-cased
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Typed(c.script), c.result);
  }
}

TEST(LineInput, FortyEightCharactersAtMost) {
  const std::string fifty(50, 'n');
  const std::string full = std::string(47, 'n') + "z";
  // Overwrite mode replaces the last character; insert mode ignores more.
  EXPECT_EQ(Typed("\"" + fifty + "\" \"z\" Enter"), full);
  EXPECT_EQ(Typed("Ins \"" + fifty + "\" \"z\" Enter"), std::string(48, 'n'));
  // The z is ignored, as insert mode finds the field full. End then goes to position 48, and y in
  // overwrite mode replaces the last n.
  EXPECT_EQ(Typed("\"" + fifty + "\" Home Ins \"z\" Ins End \"y\" Enter"), std::string(47, 'n') + "y");
}

TEST(LineInput, FieldIsDrawnInPromptColoursWithTheCursor) {
  pc::testing::ScriptRun run(R"("ab" Left snap Enter)");
  screenkit::StartScreenKit();
  run.runToEnd([] { LineInput(kColourPalette, 32, 25); });
  const auto& shot = run.snapshots().at(0);
  // After ab the position is 3; Left makes it 2, which is column 32 + 2 - 1 = 33.
  EXPECT_EQ(shot.header, "=== TEST cursor 25,33 shown beeps 0");
  EXPECT_EQ(shot.text(25, 32, 80), "ab" + std::string(46, ' ') + " ");
  EXPECT_EQ(shot.attribute(32, 25), 0x4E);
  EXPECT_EQ(shot.attribute(79, 25), 0x4E);
  EXPECT_EQ(shot.attribute(80, 25), 0x07);  // the field ends at column 79
}

}  // namespace
}  // namespace kalam
