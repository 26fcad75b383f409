// The insert/delete primitive, the free-space check and the line buffer.

#include "kalam/engine/text.h"

#include <gtest/gtest.h>

#include "kalam/engine/line.h"
#include "kalam/testing/test_engine.h"

namespace kalam {
namespace {

using testing::TestEngine;

// Opens the text as a run does, so the primitives can be used directly.
void OpenForEditing(EditorWorkArea& state) {
  state.text.end = state.control->textLength;
  state.text.bytes[state.text.end] = '\r';
  state.text.bytes[state.text.end + 1] = '\n';
  // The end counts the added CR but not the LF after it, which is the sentinel. That is why the
  // texts expected below finish with a CR.
  ++state.text.end;
}

std::string TextOf(const EditorWorkArea& state) {
  return std::string(reinterpret_cast<const char*>(state.text.bytes), state.text.end);
}

TEST(InsertBytes, MovesThePositionsAfterTheEditPointAndTheErrorList) {
  TestEngine engine;
  engine.loadText("0123456789");
  EditorWorkArea& state = engine.state();
  OpenForEditing(state);
  // Two six-byte records with offsets 2 and 8, then a 0 that ends the list. The other bytes must
  // come through unchanged.
  uint8_t errors[] = {1, 2, 0, 7, 0, 0, 1, 8, 0, 9, 0, 0, 0};
  engine.control.errorList = errors;
  state.text.position(kMarker0) = 4;
  state.text.position(kMarker1) = 5;
  state.text.position(kBlockEnd) = 9;

  InsertBytes(state, 4, 3);
  std::copy_n("abc", 3, state.text.bytes + 4);
  EXPECT_EQ(TextOf(state), "0123abc456789\r");
  EXPECT_EQ(state.text.bytes[state.text.end], '\n');  // the sentinel moved too
  EXPECT_EQ(state.text.position(kMarker0), 4u);  // at the edit point: stays
  EXPECT_EQ(state.text.position(kMarker1), 8u);
  EXPECT_EQ(state.text.position(kBlockEnd), 12u);
  EXPECT_EQ(errors[1], 2);
  // The second error lay after the edit point, so 8 + 3 = 11, while the first, at 2, stays.
  EXPECT_EQ(errors[7], 11);

  DeleteBytes(state, 1, 9);  // takes the second error and a marker inside
  EXPECT_EQ(TextOf(state), "0789\r");
  // Position 4 lies inside the deleted range 1 to 9; 4 - 9 would be negative, so it stops at the
  // deletion point.
  EXPECT_EQ(state.text.position(kMarker0), 1u);
  EXPECT_EQ(state.text.position(kMarker1), 1u);
  // The block end lies past the range and moves by the full length, 12 - 9 = 3.
  EXPECT_EQ(state.text.position(kBlockEnd), 3u);
  EXPECT_EQ(errors[1], 1);
  EXPECT_EQ(errors[7], 2);
}

TEST(InsertBytes, OutOfSpaceLeavesTheTextAndWarnsBelow500) {
  // With 400 characters and the CR, 598 bytes are free, so 599 is one too many and 598 fits
  // exactly.
  TestEngine engine(kEngineStateBytes + 1000);
  engine.loadText(std::string(400, 'x'));
  EditorWorkArea& state = engine.state();
  OpenForEditing(state);
  EXPECT_EQ(FreeBytes(state.text), 1000 - 1 - 401);
  // The refused insertion waits for a key, so the script has to supply Esc after taking its
  // snapshot.
  pc::testing::ScriptRun keys("snap Esc");
  EXPECT_THROW(InsertBytes(state, 0, 599), CommandAbandoned);
  EXPECT_EQ(TextOf(state), std::string(400, 'x') + "\r");
  ASSERT_FALSE(keys.snapshots().empty());
  EXPECT_EQ(keys.snapshots()[0].text(2, 1, 32), "ERROR: Out of space. Press <ESC>");

  InsertBytes(state, 0, 598);
  EXPECT_EQ(FreeBytes(state.text), 0);
  // Zero bytes left is still a pending warning; a negative value is what means none.
  ShowSpaceWarning(state);  // as the command loop does after the command
  EXPECT_TRUE(state.window.messageWaiting);
  EXPECT_EQ(keys.screen().text(2, 1, 25), "WARNING: 0 byte(s) left  ");
}

TEST(InsertBytes, WarningStaysUntilTheNextKeyWhichIsCarriedOut) {
  TestEngine engine(kEngineStateBytes + 600);
  engine.loadText(std::string(98, 'x') + "\r\n");
  // Storing the line that grew by two leaves 600 - 1 - 103 bytes.
  auto run = engine.run(R"("ab" Down snap Up snap Ctrl-K "d")");
  // The 103 bytes are the 98 characters, the two typed, their CR LF and the CR added at the end.
  EXPECT_EQ(run.snapshots.at(0).text(2, 1, 27), "WARNING: 496 byte(s) left  ");
  EXPECT_EQ(run.snapshots.at(1).text(2, 7, 12), "Line 1");
  EXPECT_EQ(engine.text(), "ab" + std::string(98, 'x') + "\r\n");
}

TEST(LineBuffer, TabsAreFilledAndTheCursorPositionCountsCharacters) {
  TestEngine engine;
  engine.loadText("a\tb  \r\nnext");
  EditorWorkArea& state = engine.state();
  OpenForEditing(state);
  LoadLine(state);
  EXPECT_EQ(state.line[0], 'a');
  EXPECT_EQ(state.line[1], '\t');
  // The tab keeps its own byte in column 1, and zeros fill the cells up to the next stop at 8.
  for (int c = 2; c < 8; ++c) EXPECT_EQ(state.line[c], 0) << c;
  EXPECT_EQ(state.line[8], 'b');
  EXPECT_EQ(state.line.length(), 9);
  state.line.column = 8;
  // The tab is one byte in the text though it covers seven columns, so column 8 is offset 2.
  EXPECT_EQ(CursorTextPosition(state), 2u);
  state.line.column = 40;  // beyond the end: the line's end
  // The trailing blanks do not count towards the line's end, which is offset 3, just after the b.
  EXPECT_EQ(CursorTextPosition(state), 3u);
  EXPECT_EQ(ColumnOfPosition(state, 2), 8);

  StoreLine(state);  // trailing blanks go
  EXPECT_EQ(TextOf(state), "a\tb\r\nnext\r");
  EXPECT_FALSE(state.modified());
  StoreLine(state, true);  // padded up to the cursor
  // The line is 9 columns long and the cursor stands at 40, which makes 31 blanks.
  EXPECT_EQ(TextOf(state), "a\tb" + std::string(31, ' ') + "\r\nnext\r");
}

TEST(LineBuffer, NulBytesOfTheTextSurvivePassingOver) {
  TestEngine engine;
  // The length is given because the literal contains zero bytes, at which the constructor would
  // otherwise stop. Zeros also serve as tab filling in the line buffer, so the two must not be
  // confused.
  const std::string text("x\0y\t\0z\r\nnext", 12);
  engine.loadText(text);
  engine.run(R"(Down Up Down Ctrl-K "d")");
  EXPECT_EQ(engine.text(), text);
}

TEST(LineBuffer, LoneLineFeedsAndHiddenBytesAfterACarriageReturn) {
  TestEngine engine;
  engine.loadText("one\ntwo\rhidden\nthree");
  EditorWorkArea& state = engine.state();
  OpenForEditing(state);
  LoadLine(state);
  StoreLine(state);  // the line now ends with CR LF
  // The lone line feed after "one" has gained a CR, which puts the next line's start at 5.
  EXPECT_EQ(TextOf(state), "one\r\ntwo\rhidden\nthree\r");
  state.line.loaded = false;
  state.text.lineStart() = 5;
  LoadLine(state);
  // The visible part stops at the CR, so the hidden bytes are not in the buffer.
  EXPECT_EQ(state.line.length(), 3);
  state.line[3] = '!';
  StoreLine(state);
  // Storing replaces the visible part and keeps the CR, the hidden bytes and the line feed behind
  // it.
  EXPECT_EQ(TextOf(state), "one\r\ntwo!\rhidden\nthree\r");
}

}  // namespace
}  // namespace kalam
