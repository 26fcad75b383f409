// Find, replace and repeat, driven through EditorRun with key scripts.

#include <gtest/gtest.h>

#include <string>

#include "kalam/testing/test_engine.h"

namespace kalam {
namespace {

using testing::TestEngine;

// Loads a text, types a key script into a TestEngine and compares the text that remains. The
// cursor is mostly checked through the text: scripts type an X after the search, and where it
// lands shows where the cursor stood. Scripts close with kEndEdit, so a run ends by command.
// Messages and questions are read from snapshots, taken where the script says snap, before the key
// that answers them.
const std::string kEndEdit = R"( Ctrl-K "d")";

struct FindCase {
  const char* name;
  const char* text;
  const char* keys;  // X marks where the cursor ended
  const char* expected;
};

// A new engine for each case keeps the find string, options and block of one case out of the next.
void RunCases(const std::vector<FindCase>& cases) {
  for (const auto& c : cases) {
    TestEngine engine;
    engine.loadText(c.text);
    // kEndEdit starts with a space, which keeps its first key apart from the script's last one.
    const auto outcome = engine.run(c.keys + kEndEdit);
    EXPECT_FALSE(outcome.ranOut) << c.name;
    EXPECT_EQ(engine.text(), c.expected) << c.name;
  }
}

// Forward searches leave the cursor after the match, backward ones before it. With count 3 in "a a
// a a" the match is the a at offset 4, so X goes in at 5. A global search goes on to the last
// match; without one it ends at the text's start and waits for no Esc, or the X would be lost.
TEST(FindTest, OptionsSteerTheSearch) {
  RunCases({
      {"exact", "a The the b", R"(Ctrl-Q "f" "the" Enter Enter "X")", "a The theX b"},
      {"ignoring case", "a The b", R"(Ctrl-Q "f" "the" Enter "u" Enter "X")", "a TheX b"},
      {"whole words", "then the", R"(Ctrl-Q "f" "the" Enter "w" Enter "X")", "then theX"},
      {"third match", "a a a a", R"(Ctrl-Q "f" "a" Enter "3" Enter "X")", "a a aX a"},
      {"from the cursor", "a a a a", R"(Right Ctrl-Q "f" "a" Enter Enter "X")", "a aX a a"},
      {"global", "xa ya za q", R"(End Ctrl-Q "f" "a" Enter "g" Enter "X")", "xa ya zaX q"},
      {"global without a match", "abc", R"(End Ctrl-Q "f" "q" Enter "g" Enter "X")", "Xabc"},
      {"across lines", "ab\r\ncd", R"(Ctrl-Q "f" Ctrl-P Ctrl-M Ctrl-P Ctrl-J "c" Enter Enter "X")",
       "ab\r\ncXd"},
      {"backward", "ab ab ab", R"(End Ctrl-Q "f" "ab" Enter "b" Enter "X")", "ab ab Xab"},
      {"backward repeated", "ab ab ab", R"(End Ctrl-Q "f" "ab" Enter "b" Enter Ctrl-L "X")",
       "ab Xab ab"},
      {"backward global", "ab ab ab", R"(Ctrl-Q "f" "ab" Enter "bg" Enter "X")", "Xab ab ab"},
      {"sound-alike", "Smithson Smyth x Smitt", R"(Ctrl-Q "f" "Smith" Enter "s" Enter "1" Ctrl-L "2")",
       "Smithson Smyth1 x Smitt2"},
      {"empty string, global", "abc", R"(End Ctrl-Q "f" Enter "g" Enter "X")", "Xabc"},
      {"empty string", "abc", R"(Right Ctrl-Q "f" Enter Enter "X")", "aXbc"},
  });
}

TEST(FindTest, LocalSearchesOnlyTheBlock) {
  // The block holds "a2 a3".
  const std::string mark = R"(Ctrl-Right Ctrl-K "b" Ctrl-Right Right Right Ctrl-K "k" Ctrl-PgDn )";
  // From the text's end, l alone already reaches the block's last a, at offset 6, so g adds
  // nothing. Backward, count 3 exceeds the two matches and the cursor stops before the first, at
  // offset 3.
  for (const char* options : {"l", "gl", "lg", "lb3"}) {
    TestEngine engine;
    engine.loadText("a1 a2 a3 a4");
    engine.run(mark + R"(Ctrl-Q "f" "a" Enter ")" + options + R"(" Enter "X")" + kEndEdit);
    // For "l" index 1 is the terminating zero, so this read stays inside the string.
    const char* expected = options[1] == 'b' ? "a1 Xa2 a3 a4" : "a1 a2 aX3 a4";
    EXPECT_EQ(engine.text(), expected) << options;
  }
}

TEST(FindTest, NotFoundLeavesTheCursorAndSaysSo) {
  TestEngine engine;
  engine.loadText("abc");
  // Right puts the cursor at offset 1 before the search. Esc answers the message; the X then shows
  // that the failed search left the cursor there.
  const auto outcome = engine.run(R"(Right Ctrl-Q "f" "zz" Enter Enter snap Esc "X")" + kEndEdit);
  ASSERT_EQ(outcome.snapshots.size(), 1u);
  EXPECT_EQ(outcome.snapshots[0].text(2, 1, 36), "Search string not found. Press <ESC>");
  EXPECT_EQ(engine.text(), "aXbc");
}

TEST(FindTest, ReplacingEveryMatchWithoutQuestions) {
  // Option n leaves out the question. In the sound-alike case five bytes, "Smeet", give way to
  // "Jones" and the h stays. In the block case the first replacement pushes the second a from
  // offset 4 to 5, the block's old end, yet it still counts as inside.
  RunCases({
      // The inserted a is not found again.
      {"a to abc", "banana", R"(Ctrl-Q "a" "a" Enter "abc" Enter "gn" Enter)", "babcnabcnabc"},
      {"shorter", "a--b--c", R"(Ctrl-Q "a" "--" Enter "+" Enter "gn" Enter "X")", "a+b+Xc"},
      {"to nothing", "a--b--c", R"(Ctrl-Q "a" "--" Enter Enter "gn" Enter)", "abc"},
      {"counted", "aaaa", R"(Ctrl-Q "a" "a" Enter "b" Enter "n2" Enter "X")", "bbXaa"},
      {"backward", "aaaa", R"(End Ctrl-Q "a" "a" Enter "bc" Enter "nb2" Enter "X")", "aaXbcbc"},
      // The find string's length is replaced, whatever the sound-alike match covered.
      {"sound-alike", "Smeeth x", R"(Ctrl-Q "a" "Smith" Enter "Jones" Enter "sn" Enter)", "Jonesh x"},
      {"in the block", "a a a a", R"(Right Right Ctrl-K "b" Right Right Right Ctrl-K "k" )"
       R"(Ctrl-Q "a" "a" Enter "bb" Enter "ln" Enter)", "a bb bb a"},
  });
}

TEST(FindTest, TheReplaceQuestion) {
  TestEngine engine;
  engine.loadText("a a a");
  // The answers go to the three matches in turn: n keeps the first a, y replaces the second, and
  // Ctrl-Y counts as yes for the third.
  const auto outcome =
      engine.run(R"(Ctrl-Q "a" "a" Enter "b" Enter "g" Enter snap "n" "y" Ctrl-Y)" + kEndEdit);
  EXPECT_EQ(engine.text(), "a b b");
  ASSERT_FALSE(outcome.snapshots.empty());
  const auto& asking = outcome.snapshots[0];
  EXPECT_EQ(asking.text(2, 1, 15), "Replace (Y/N): ");
  // The cursor goes back and forth; it starts just after the match.
  EXPECT_NE(asking.header.find("cursor 3,2 "), std::string::npos) << asking.header;
  // "Replace (" fills columns 1 to 9, so column 10 is the Y and column 9 the parenthesis before
  // it.
  EXPECT_EQ(asking.attribute(10, 2), 0x1E);  // Y in the text attribute
  EXPECT_EQ(asking.attribute(9, 2), 0x40);
  EXPECT_TRUE(EditorModified(engine.control));
}

TEST(FindTest, RepeatAsksAgainAndCtrlUInterrupts) {
  TestEngine engine;
  engine.loadText("a a a");
  // Ctrl-L reuses the strings and options of the first search, question included. Ctrl-U breaks
  // off at the third a and Esc answers the message, so X is typed as text.
  engine.run(R"(Ctrl-Q "a" "a" Enter "b" Enter Enter "y" Ctrl-L "y" Ctrl-L Ctrl-U Esc "X")" + kEndEdit);
  EXPECT_EQ(engine.text(), "b b aX");  // the cursor stays at the match asked about
}

// Going to a match in a line too long for the LineBuffer breaks that line
// first; the match is looked for again where it now lies.
TEST(FindTest, ReplacingInALineTooLongToLoad) {
  TestEngine engine;
  // The second line has 260 + 1 + 39 = 300 characters. The break after 242 leaves 18 x before the
  // a.
  engine.loadText("top\r\n" + std::string(260, 'x') + "a" + std::string(39, 'x'));
  const auto outcome =
      engine.run(R"(Ctrl-Q "a" "a" Enter "b" Enter "g" Enter snap Esc snap "y")" + kEndEdit);
  EXPECT_EQ(engine.text(), "top\r\n" + std::string(242, 'x') + "\r\n" + std::string(18, 'x') +
                               "b" + std::string(39, 'x'));
  ASSERT_EQ(outcome.snapshots.size(), 2u);
  EXPECT_EQ(outcome.snapshots[0].text(2, 1, 27), "Line too long - CR inserted");
  EXPECT_EQ(outcome.snapshots[1].text(2, 1, 15), "Replace (Y/N): ");
}

TEST(FindTest, StringsAndOptionsLastAcrossRuns) {
  TestEngine engine;
  engine.loadText("x the The");
  engine.run(R"(Ctrl-Q "f" "the" Enter "u2" Enter)" + kEndEdit);
  // Starting again from the top, the kept "u2" leads to the second match in either case, "The". A
  // lost count would put X after "the", a lost u would find no second match.
  engine.run(R"(Ctrl-PgUp Ctrl-L "X")" + kEndEdit);
  EXPECT_EQ(engine.text(), "x the TheX");
}

TEST(FindTest, ReplacementsMadeBeforeTheSpaceRanOutStay) {
  // 19 bytes of room: "aaaa" and the run's CR leave 14, two replacements.
  TestEngine engine(kEngineStateBytes + 20);
  engine.loadText("aaaa");
  // Each replacement adds five bytes: 14 free become 9, then 4, too few for the third.
  const auto outcome =
      engine.run(R"(Ctrl-Q "a" "a" Enter "bbbbbb" Enter "gn" Enter snap Esc)" + kEndEdit);
  EXPECT_EQ(engine.text(), "bbbbbbbbbbbbaa");
  ASSERT_EQ(outcome.snapshots.size(), 1u);
  EXPECT_EQ(outcome.snapshots[0].text(2, 1, 19), "ERROR: Out of space");
}

}  // namespace
}  // namespace kalam
