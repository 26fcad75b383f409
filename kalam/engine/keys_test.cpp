// Key tables, command matching, PendingKeys, prompts and the event callback.

#include "kalam/engine/keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "kalam/engine/commands.h"
#include "kalam/engine/display.h"
#include "kalam/testing/test_engine.h"
#include "kalam/engine/installation.h"
#include "kalam/engine/prompts.h"

namespace kalam {
namespace {

using testing::TestEngine;

// Checks the key tables and the way typed bytes become commands, answers and run results. Keys
// come in by three routes: Pend fills PendingKeys directly, a ScriptRun plays the keyboard for
// direct calls of ReadCommand and the prompts, and TestEngine::run drives whole runs, with host
// keys as its second argument. Many cases add an x that must be left over, which shows that a
// sequence was taken whole and nothing beyond it. Pend zeroes the queue first, since a zero marks
// its end; it doesn't check the length, so the keys must fit.
void Pend(EditorWorkArea& state, std::string_view keys) {
  state.keys.pending.fill(0);
  std::memcpy(state.keys.pending.data(), keys.data(), keys.size());
}

TEST(InstallationArea, ShippedLayout) {
  const InstallationArea& area = Installation();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(area.bytes.data()), 32),
            "EDITOR ENGINE INSTALLATION AREA,");
  EXPECT_EQ(area.bytes[32], 1);
  // Of the 63 entries, 20 hold a two-byte key and take 3 bytes, 43 hold one byte and take 2: 60 +
  // 86, and 1 for the end mark.
  EXPECT_EQ(KeyTableBytes(area.primaryTable()), 147);
  // Here 34 entries take 3 bytes and 29 take 2: 102 + 58 + 1.
  EXPECT_EQ(KeyTableBytes(area.secondaryTable()), 161);
  const uint8_t delimiters[] = {0x3C, 0x3E, 0x2C, 0x5B, 0x5D, 0x2E, 0x2A, 0x2B, 0x2D,
                                0x2F, 0x24, 0x3A, 0x3D, 0x28, 0x29, 0x7B, 0x7D, 0x5E,
                                0x23, 0x5C, 0x27, 0x3B, 0x09, 0x20, 0x00};
  EXPECT_EQ(std::memcmp(area.delimiters(), delimiters, sizeof delimiters), 0);
  for (int i = 358; i < 365; ++i) EXPECT_EQ(area.bytes[i], 65);
  // NUL is an ordinary member of the set and doesn't stop the scan.
  EXPECT_TRUE(InSet(area.delimiters(), 0));
  EXPECT_FALSE(InSet(area.delimiters(), 'a'));
  EXPECT_TRUE(InSet(area.blankSet(), ' '));
  // The blank set starts behind the tab, at the last two delimiters.
  EXPECT_FALSE(InSet(area.blankSet(), '\t'));
}

// Byte 255 is also the filler for commands without a key. Typed, it matches the first filler in
// the primary table, which belongs to kScrollUp, the lowest command number without a PC key. Byte
// 200 is in no table and comes back as a character; 127 is found in the secondary table.
TEST(ReadCommand, MatchesSequencesOfTheTables) {
  TestEngine engine;
  EditorWorkArea& state = engine.state();
  // The literals are split after an escape because a following b or 1 is a hex digit and would be
  // read as part of it. The character field expects the first byte of the sequence, 11 for ^K,
  // even when a command is found.
  struct Case {
    std::string keys;
    CommandRead::Kind kind;
    int command;
    uint8_t character;
  } cases[] = {
      {"\x0b" "b", CommandRead::kCommand, kMarkBlockBegin, 11},
      {"\x0b" "B", CommandRead::kCommand, kMarkBlockBegin, 11},
      {"\x0b\x02", CommandRead::kCommand, kMarkBlockBegin, 11},
      {"\x11" "1", CommandRead::kCommand, kGoMarker1, 17},
      {"\x11\x11", CommandRead::kNothing, 0, 17},  // ^Q ^1 is no command
      {"\x0b" "z", CommandRead::kNothing, 0, 11},  // dropped, z included
      {"\xff", CommandRead::kCommand, kScrollUp, 255},
      {"\xc8", CommandRead::kCharacter, 0, 200},
      {"\x7f", CommandRead::kCommand, kDeleteLeftChar, 127},
      {"\r", CommandRead::kCommand, kNewLine, 13},
      {"\x0f" "t", CommandRead::kCommand, kToggleTabMode, 15},
      {"~", CommandRead::kCharacter, 0, '~'},
      {"\x15", CommandRead::kNothing, 0, 21},
  };
  for (const Case& c : cases) {
    Pend(state, c.keys + "x");
    CommandRead read = ReadCommand(state);
    EXPECT_EQ(read.kind, c.kind) << c.keys;
    EXPECT_EQ(read.character, c.character) << c.keys;
    if (c.kind == CommandRead::kCommand) {
      EXPECT_EQ(read.command, c.command) << c.keys;
    }
    // Also holds for ^K z: the z is dropped with its prefix instead of being left to be typed.
    EXPECT_EQ(state.keys.pending[0], 'x') << c.keys;  // the whole sequence was taken
  }
}

// Every key of both shipped tables, typed from the keyboard as raw codes.
TEST(ReadCommand, EveryShippedKeyRunsItsCommand) {
  TestEngine engine;
  // A zero in the first place is the end mark, so MatchTable finds no exit key and goes on to the
  // command tables.
  engine.control.exitKeys = {0};  // F7 and F8 reach the engine
  // Scan-75 arrives as 0 and then 75, Code-17 "S" as 17 and 'S', which is folded to 19 before it
  // is compared.
  struct Case {
    std::string_view keys;
    int command;
  } cases[] = {
      {"Code-13", kNewLine},           {"Scan-75", kCharLeft},          {"Code-19", kCharLeft},
      {"Scan-77", kCharRight},         {"Code-4", kCharRight},          {"Scan-115", kWordLeft},
      {"Code-1", kWordLeft},           {"Scan-116", kWordRight},        {"Code-6", kWordRight},
      {"Scan-72", kLineUp},            {"Code-5", kLineUp},             {"Scan-80", kLineDown},
      {"Code-24", kLineDown},          {"Code-23", kScrollUp},          {"Code-26", kScrollDown},
      {"Scan-73", kPageUp},            {"Code-18", kPageUp},            {"Scan-81", kPageDown},
      {"Code-3", kPageDown},           {"Scan-71", kLineStartCommand},  {"Code-17 \"S\"", kLineStartCommand},
      {"Scan-79", kLineEnd},           {"Code-17 \"D\"", kLineEnd},     {"Scan-119", kWindowTopCommand},
      {"Code-17 \"E\"", kWindowTopCommand}, {"Scan-117", kWindowBottom}, {"Code-17 \"X\"", kWindowBottom},
      {"Scan-132", kTextStart},        {"Code-17 \"R\"", kTextStart},   {"Scan-118", kTextEnd},
      {"Code-17 \"C\"", kTextEnd},     {"Scan-18", kPreviousError},     {"Scan-45", kNextError},
      {"Code-17 \"B\"", kGoBlockBegin}, {"Code-17 \"K\"", kGoBlockEnd}, {"Code-17 \"P\"", kLastPosition},
      {"Code-17 \"0\"", kGoMarker0},   {"Code-17 \"1\"", kGoMarker1},   {"Code-17 \"2\"", kGoMarker2},
      {"Code-17 \"3\"", kGoMarker3},   {"Scan-82", kToggleInsert},      {"Code-22", kToggleInsert},
      {"Code-14", kInsertLine},        {"Code-25", kDeleteLine},        {"Code-17 \"Y\"", kDeleteLineEnd},
      {"Code-20", kDeleteWord},        {"Scan-83", kDeleteChar},        {"Code-7", kDeleteChar},
      {"Code-8", kDeleteLeftChar},     {"Code-127", kDeleteLeftChar},   {"Scan-65", kMarkBlockBegin},
      {"Code-11 \"B\"", kMarkBlockBegin}, {"Scan-66", kMarkBlockEnd},   {"Code-11 \"K\"", kMarkBlockEnd},
      {"Code-11 \"T\"", kMarkWord},    {"Code-11 \"H\"", kToggleBlock}, {"Code-11 \"0\"", kSetMarker0},
      {"Code-11 \"1\"", kSetMarker1},  {"Code-11 \"2\"", kSetMarker2},  {"Code-11 \"3\"", kSetMarker3},
      {"Code-11 \"C\"", kCopyBlock},   {"Code-11 \"V\"", kMoveBlock},   {"Code-11 \"Y\"", kDeleteBlock},
      {"Code-11 \"R\"", kReadBlock},   {"Code-11 \"W\"", kWriteBlock},  {"Code-11 \"P\"", kPrintBlock},
      {"Code-11 \"D\"", kEndEdit},     {"Code-9", kTabKey},             {"Code-17 \"I\"", kToggleIndent},
      {"Code-15 \"T\"", kToggleTabMode}, {"Code-17 \"L\"", kRestoreLine}, {"Code-17 \"F\"", kFind},
      {"Code-17 \"A\"", kFindReplace}, {"Code-12", kRepeatFind},        {"Code-16", kLiteralChar},
  };
  for (const Case& c : cases) {
    pc::testing::ScriptRun keys(std::string(c.keys) + " \"x\"");
    CommandRead read = ReadCommand(engine.state());
    EXPECT_EQ(read.kind, CommandRead::kCommand) << c.keys;
    EXPECT_EQ(read.command, c.command) << c.keys;
    // A scan code left behind would show up here as a character: 75 would be read as K.
    EXPECT_EQ(ReadCommand(engine.state()).character, 'x') << c.keys;  // the whole key was taken
  }
}

TEST(ReadCommand, ExtendedKeysAndExitKeysFromTheKeyboard) {
  TestEngine engine;
  EditorWorkArea& state = engine.state();
  // The four keys are read one by one by the calls below, so their order matters.
  pc::testing::ScriptRun keys("Down Ctrl-Break Alt-X F10");
  EXPECT_EQ(ReadCommand(state).command, kLineDown);
  EXPECT_EQ(ReadCommand(state).command, kPageDown);  // Ctrl-Break acts as ^C
  EXPECT_EQ(ReadCommand(state).command, kNextError);
  // Caught by hand because the result is needed: F10 is the tenth exit key, and its index counts
  // from 0.
  try {
    ReadCommand(state);
    FAIL() << "F10 is an exit key";
  } catch (const RunEnded& ended) {
    EXPECT_EQ(ended.result, 9);
  }
}

TEST(ReadCommand, IncompleteSequenceShowsOnTheStatusLine) {
  TestEngine engine;
  engine.loadText("text");
  // Each snap falls between a prefix and its second key, when ReadCommand has nothing waiting and
  // so shows what was typed.
  auto run = engine.run(R"(Ctrl-Q snap "s" Ctrl-K snap "d")");
  ASSERT_EQ(run.snapshots.size(), 2u);
  // The four blanks show that nothing else is left beside the prefix in these columns.
  EXPECT_EQ(run.snapshots[0].text(2, 1, 6), "^Q    ");
  EXPECT_EQ(run.snapshots[1].text(2, 1, 6), "^K    ");
  EXPECT_EQ(run.result, kRunEndEdit);
}

TEST(EditorRun, HostKeysRunBeforeTheKeyboard) {
  TestEngine engine;
  engine.loadText("one\r\ntwo\r\nthree");
  // The script is empty, so the run has to end through the ^K D in the host keys.
  auto run = engine.run("", "\x18\x18\x0b" "D");  // ^X ^X ^K D
  EXPECT_FALSE(run.ranOut);
  EXPECT_EQ(run.result, kRunEndEdit);
  // Two lines down from the start: "one" and "two" take 5 bytes each with their CR and LF.
  EXPECT_EQ(engine.control.cursorOffset, 10);
  // F3 is the third exit key, hence 2.
  EXPECT_EQ(engine.run("F3").result, 2);
}

TEST(EditorRun, HostKeysCanStartTheNextRunWithACommand) {
  TestEngine engine;
  engine.loadText("abcdef");
  // Mark "ab" as the block, then go to the line's end.
  EXPECT_EQ(engine.run("", "\x0b" "b\x04\x04\x0b" "k\x11" "d\x0b" "d").result, kRunEndEdit);
  // The copy lands at offset 6, so both the block and the cursor have lasted from the run before.
  EXPECT_EQ(engine.run(R"(Ctrl-K "d")", "\x0b" "C").result, kRunEndEdit);  // ^K C
  EXPECT_EQ(engine.text(), "abcdefab");
}

TEST(EditorRun, HighCharactersAreTypedAndExitKeysWorkAtPrompts) {
  TestEngine engine;
  engine.loadText("");
  // 200 and 254 match no table entry and go into the text. "abc" is typed at the Find prompt and
  // stays out of it; F10 there ends the run as it does in the text.
  auto run = engine.run(R"(Code-200 Code-254 Ctrl-Q "f" "abc" F10)");
  EXPECT_EQ(run.result, 9);
  EXPECT_EQ(engine.text(), "\xc8\xfe");
  EXPECT_TRUE(EditorModified(engine.control));
}

TEST(EventCallback, ReportsTheLockStateFirstAndOnChange) {
  TestEngine engine;
  std::vector<std::pair<int, int>> lockReports;
  engine.control.eventCallback = [&](uint16_t code, uint16_t state) {
    // Calls with nothing new are left out, since their number depends on how often the keyboard is
    // polled.
    if (code == kEventLockState) lockReports.push_back({code, state});
  };
  engine.loadText("text");
  engine.run(R"(Right Locks-64 Right Locks-96 Ctrl-K "d")");
  ASSERT_EQ(lockReports.size(), 3u);
  // The first report comes although no lock is on, so a host learns the starting state without a
  // change.
  EXPECT_EQ(lockReports[0].second, 0);
  EXPECT_EQ(lockReports[1].second, 0x40);
  EXPECT_EQ(lockReports[2].second, 0x60);
}

// The engine serves the answers of one test in turn, while each answer gets its own record and
// keyboard script. The script object outlives Answer so that Shown can still read the screen.
class PromptTest : public ::testing::Test {
 protected:
  // Runs PromptInput on a record that holds `previous`, typing script.
  std::string Answer(std::string_view previous, std::string_view script) {
    // Room for ten characters; the previous answer is copied in unchecked and must not be longer.
    PromptRecord record(10);
    record.length = static_cast<int>(previous.size());
    std::memcpy(record.text.data(), previous.data(), previous.size());
    keys_.reset();  // one script at a time: a closing one takes the keyboard away
    keys_ = std::make_unique<pc::testing::ScriptRun>(script);
    MessageLine(engine_.state());
    PromptInput(engine_.state(), record);
    return std::string(record.view());
  }
  // Needs an earlier call of Answer, since keys_ is empty until then. It still works after Answer
  // has thrown, because the script was set up before the prompt.
  std::string Shown() const { return keys_->screen().text(2, 1, 20); }

  TestEngine engine_;
  std::unique_ptr<pc::testing::ScriptRun> keys_;
};

TEST_F(PromptTest, RecallAndReplaceOnFirstKey) {
  // The first key decides about the old answer: a character replaces it, while Backspace and Enter
  // work on all of it. Right takes it back one character at a time, so two of them and x give
  // "abx". After x, Ctrl-R brings back the rest from that place on, "bc". In a full record the
  // eleventh character is refused, and Esc and Down change nothing.
  struct Case {
    std::string previous, script, answer;
  } cases[] = {
      {"abc", "Enter", "abc"},
      {"abc", R"("x" Enter)", "x"},
      {"abc", "Right Enter", "a"},
      {"abc", R"(Right Right "x" Enter)", "abx"},
      {"abc", R"("x" Ctrl-R Enter)", "xbc"},
      {"abc", "Backspace Enter", "ab"},
      {"abc", "Ctrl-Left Ctrl-Right Enter", "abc"},
      {"abc", R"("xyzw" Left Right Right Enter)", "xyzw"},
      {"", R"(Ctrl-P Ctrl-G Enter)", "\x07"},
      {"", R"("0123456789A" Enter)", "0123456789"},
      {"abc", "Esc Down Enter", "abc"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Answer(c.previous, c.script), c.answer) << c.script;
  }
}

TEST_F(PromptTest, ShowsTheAnswerAndControlCharactersAsCarets) {
  // ^G is one character in the answer but takes two columns on the screen. The old "ab" is gone,
  // as the first key typed replaced it.
  Answer("ab", R"(Ctrl-P Ctrl-G "z" Enter)");
  EXPECT_EQ(Shown().substr(0, 6), ": ^Gz ");
}

TEST_F(PromptTest, CtrlUInterruptsAndAnExitKeyEndsTheRun) {
  // Esc answers the message before the exception leaves PromptInput, so the script must supply it.
  EXPECT_THROW(Answer("abc", "Ctrl-U Esc"), CommandAbandoned);
  EXPECT_EQ(Shown().substr(0, 15), "*** INTERRUPTED");
  EXPECT_THROW(Answer("abc", "F10"), RunEnded);
  // Holds after both exceptions: neither way out of the prompt leaves screen output off.
  EXPECT_TRUE(engine_.state().window.screenOutput);
}

TEST(AskYesNo, TakesOnlyYOrN) {
  TestEngine engine;
  // The first four keys are passed over. F1 is an extended key whose scan code goes with it, and
  // here it neither answers nor ends the run.
  pc::testing::ScriptRun keys(R"("x" Esc Enter F1 "y" "N")");
  MessageLine(engine.state());
  EXPECT_TRUE(AskYesNo(engine.state()));
  // The small y is shown as a capital.
  EXPECT_EQ(keys.screen().text(2, 1, 9), " (Y/N)? Y");
  // The N is still in the script, so the first question took no key beyond its answer.
  EXPECT_FALSE(AskYesNo(engine.state()));
}

}  // namespace
}  // namespace kalam
