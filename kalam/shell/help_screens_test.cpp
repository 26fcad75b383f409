/*
 * Plays key scripts against the help menu and its pages on a simulated 25-row screen and checks
 * characters, colours and cursor. HelpRun draws an editor screen, runs ShowHelp on it and keeps
 * the screens from before and after, while a snap in the script records what shows in between.
 * Positions are given as row, first column, last column in text(), but as column, row in
 * attribute().
 */
#include "help_screens.h"

#include <gtest/gtest.h>

#include "pc/testing/script_run.h"
#include "pc/video.h"
#include "screenkit/screen_kit.h"
#include "shell_bars.h"

namespace kalam {
namespace {

// An editor screen to come back to: bars, a line of text, the cursor on it.
void DrawEditorScreen(const EditorPalette& p) {
  // Row 1 and row 25 are left to the two bars, which are drawn next.
  screenkit::ClearArea(1, 2, 80, 24, p.TextFore, p.TextBack);
  DrawTitleLine(p);
  DrawKeyBar(p);
  screenkit::PutTextColours(1, 3, p.TextFore, p.TextBack, "ECHO OFF");
  // Column first here, while a snapshot's header gives the row first: this place reads back as
  // 3,9.
  screenkit::PlaceCursor(9, 3);
  screenkit::SetCursorShape(6, 7);
}

// One complete help session, run by the constructor. The script must choose a topic and close its
// page, or leave the menu; otherwise it is used up while ShowHelp still waits and ended becomes
// true.
struct HelpRun {
  explicit HelpRun(const std::string& script, uint8_t mode = pc::Video::kModeColour)
      : run(script, {25, mode, "KALAM"}) {
    // Comes after run is built, so that screenkit starts on the scripted machine, and before the
    // palette, which depends on whether that screen has colour.
    screenkit::StartScreenKit();
    palette = ChoosePalette(screenkit::ScreenIsColour(), "");
    DrawEditorScreen(palette);
    // Taken after the last editor drawing and before any help, so a comparison with after shows
    // only what ShowHelp left behind.
    before = run.screen();
    ended = run.runToEnd([this] { ShowHelp(palette); });
    after = run.screen();
  }
  pc::testing::ScriptRun run;
  EditorPalette palette{};
  pc::testing::Snapshot before, after;
  bool ended = false;
  // Counts the script's snaps from 0; at() throws if there were fewer.
  const pc::testing::Snapshot& shot(std::size_t i) const { return run.snapshots().at(i); }
};

// The header is compared too, as it holds the cursor's place and whether it is hidden.
void ExpectSameScreen(const pc::testing::Snapshot& a, const pc::testing::Snapshot& b) {
  EXPECT_EQ(a.header, b.header);
  EXPECT_EQ(a.rows, b.rows);
  EXPECT_EQ(a.attributes, b.attributes);
}

TEST(HelpMenu, BoxAndPromptOverTheEditor) {
  HelpRun help("snap Esc");
  ASSERT_FALSE(help.ended);
  const auto& menu = help.shot(0);
  // Hiding leaves the cursor at the editor's place, row 3, column 9.
  EXPECT_EQ(menu.header, "=== KALAM cursor 3,9 hidden beeps 0");
  EXPECT_EQ(menu.text(7, 23, 55), "┌───────────────────────────────┐");
  EXPECT_EQ(menu.text(8, 23, 55), "│►  General Information        ◄│");
  EXPECT_EQ(menu.text(9, 23, 55), "│   Using Editor Commands       │");
  EXPECT_EQ(menu.text(10, 23, 55), "│   Batch File Command Summary  │");
  EXPECT_EQ(menu.text(11, 23, 55), "└───────────────────────────────┘");
  // An attribute is background times 16 plus foreground: BarBack 4 and PromptFore 14 give 0x4E.
  EXPECT_EQ(menu.attribute(23, 7), 0x4E);   // frame: PromptFore on BarBack
  EXPECT_EQ(menu.attribute(30, 9), 0x4E);   // items: BarText on BarBack
  EXPECT_EQ(menu.attribute(30, 8), 0x70);   // highlight
  // The box covers columns 23 to 55 and rows 7 to 11; its shadow falls one column to the left and
  // one row down.
  EXPECT_EQ(menu.attribute(22, 12), 0x07);  // shadow
  // The prompt has 33 characters, so 47 blanks are left; the odd one goes to the right, 23 and 24.
  EXPECT_EQ(menu.row(25), std::string(23, ' ') + "Choose a HELP topic or press Esc." + std::string(24, ' '));
  EXPECT_EQ(menu.attribute(1, 25), 0x4E);
}

TEST(HelpMenu, LeavingGivesTheEditorScreenBackExactly) {
  // Covers both ways out of the menu and all three pages, each page closed by a different key or
  // mouse event.
  for (const char* script : {"Esc", "MouseRightButton", "Enter Esc", "Down Enter F10", "Up Enter MouseDown",
                             "Down Down Down Enter MouseLeftButton"}) {
    SCOPED_TRACE(script);
    HelpRun help(script);
    ASSERT_FALSE(help.ended);
    ExpectSameScreen(help.after, help.before);
  }
}

TEST(HelpMenu, TopicsChosenByKeysAndMouse) {
  struct Case {
    const char* script;
    int topic;
  };
  // The arrow keys wrap round: Up from the first topic gives 3, and three times Down comes back to
  // 1. The mouse movements stop at the ends, so MouseUp stays on 1 and three times MouseDown on 3.
  const Case cases[] = {
      {"Esc", 0}, {"MouseRightButton", 0}, {"Enter", 1}, {"MouseLeftButton", 1},
      {"Up Enter", 3}, {"Down Down Down Enter", 1}, {"MouseUp Enter", 1}, {"MouseDown MouseDown MouseDown Enter", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    pc::testing::ScriptRun run(c.script);
    screenkit::StartScreenKit();
    // A value HelpMenu does not return, so a topic that was not set cannot pass for 0.
    int topic = -1;
    ASSERT_FALSE(run.runToEnd([&] { topic = HelpMenu(kColourPalette); }));
    EXPECT_EQ(topic, c.topic);
  }
}

// In the monochrome palette the highlight and the bar text are both 0 on 7, which makes 0x70 for
// either row. Only the pointer characters mark the chosen entry.
TEST(HelpMenu, MonochromeHighlightOnlyByPointers) {
  HelpRun help("snap Esc", pc::Video::kModeMono);
  const auto& menu = help.shot(0);
  EXPECT_EQ(menu.attribute(30, 8), menu.attribute(30, 9));
  EXPECT_EQ(menu.text(8, 24, 24), "►");
  EXPECT_EQ(menu.text(9, 24, 24), " ");
}

TEST(HelpPages, GeneralInformationBoxOverTheEditor) {
  HelpRun help("Enter snap F1");
  const auto& page = help.shot(0);
  EXPECT_EQ(page.text(3, 1, 8), "ECHO OFF");  // the menu is gone, the editor shows
  // 29 characters with the connectors, centred in 51 columns.
  EXPECT_EQ(page.text(6, 15, 65), "┌──────────┤ KALAM General Information ├──────────┐");
  EXPECT_EQ(page.text(8, 22, 50), "Program: KALAM (version 1.00)");
  EXPECT_EQ(page.text(11, 18, 58), "This editor is designed for editing plain");
  EXPECT_EQ(page.text(12, 18, 59), "ASCII or text files. It is ideal for BATCH");
  EXPECT_EQ(page.text(13, 18, 23), "files.");
  EXPECT_NE(page.row(9).find("SELAHWORD, version 1.0"), std::string::npos);
  EXPECT_NE(page.row(18).find("King James Version"), std::string::npos);
  EXPECT_NE(page.row(19).find("Debian's bible-kjv package"), std::string::npos);
  EXPECT_EQ(page.text(21, 15, 15), "└");
  EXPECT_EQ(page.attribute(22, 8), 0x4E);   // written in the box's colours
  // The box's left edge is column 15 and its bottom row 21, so this cell is in the shadow alone.
  EXPECT_EQ(page.attribute(14, 22), 0x07);  // shadow
  EXPECT_EQ(page.row(25), std::string(59, ' ') + "Press any key . . .  ");
  EXPECT_NE(page.header.find("hidden"), std::string::npos);
  ExpectSameScreen(help.after, help.before);
}

TEST(HelpPages, EditingCommandsPage) {
  HelpRun help("Down Enter snap Esc");
  const auto& page = help.shot(0);
  EXPECT_EQ(page.text(1, 1, 1), "┌");
  EXPECT_EQ(page.text(1, 30, 51), "─┤ EDITING COMMANDS ├─");
  EXPECT_EQ(page.text(1, 80, 80), "┐");
  EXPECT_EQ(page.text(24, 80, 80), "┘");
  EXPECT_EQ(page.text(3, 5, 14), "Exit Keys:");
  EXPECT_EQ(page.text(3, 25, 26), "F9");
  EXPECT_EQ(page.text(3, 30, 54), "Quit without saving file.");
  // Label and text in one piece: F10 ends at column 27, the panel leaves 28 and 29 blank, and the
  // text begins at 30.
  EXPECT_EQ(page.text(4, 25, 48), "F10  Quit and Save file.");
  // The first closing blank belongs to the text, the second is the panel's at column 77.
  EXPECT_EQ(page.text(11, 25, 77), "cursor to the first character to be included in the  ");
  EXPECT_EQ(page.text(20, 5, 19), "Other Commands:");
  EXPECT_EQ(page.text(21, 25, 74), "For example, Ctrl-Y deletes a line, Ctrl→ moves to");
  EXPECT_EQ(page.text(22, 25, 77), "the next word, etc. If you know Wordstar, experiment!");
  EXPECT_EQ(page.attribute(5, 3), 0x1E);   // label: the page's colours
  EXPECT_EQ(page.attribute(30, 3), 0x17);  // text: light grey
  EXPECT_EQ(page.attribute(1, 1), 0x1E);
  EXPECT_EQ(page.attribute(1, 25), 0x4E);
  EXPECT_EQ(page.row(25), std::string(59, ' ') + "Press any key . . .  ");
  EXPECT_TRUE(screenkit::ShadowOn);
  ExpectSameScreen(help.after, help.before);
}

TEST(HelpPages, BatchCommandsPage) {
  // Up from the first topic wraps to the third, the batch page.
  HelpRun help("Up Enter snap Alt-X");
  const auto& page = help.shot(0);
  EXPECT_EQ(page.text(1, 31, 50), "─┤ BATCH COMMANDS ├─");
  EXPECT_EQ(page.text(3, 5, 7), "REM");
  EXPECT_EQ(page.text(4, 18, 50), "e.g.  REM Copies files to network");
  EXPECT_EQ(page.text(7, 18, 30), "      ECHO ON");
  EXPECT_EQ(page.text(9, 5, 5), "@");
  EXPECT_EQ(page.text(17, 18, 46), "      IF \"%1\" == \"\" GOTO HELP");
  EXPECT_EQ(page.text(20, 5, 15), "FOR..IN..DO");
  // The longest text reaches column 79, the last one inside the frame.
  EXPECT_EQ(page.text(20, 18, 79), "Repeats a batch-file command for one or more files or commands");
  EXPECT_EQ(page.text(22, 5, 10), "%name%");
  EXPECT_EQ(page.text(22, 18, 58), "Accesses the Environment entry for \"name\"");
  EXPECT_EQ(page.text(23, 18, 39), "e.g.  PATH = %PATH%;%1");
  EXPECT_EQ(page.attribute(5, 22), 0x1E);
  EXPECT_EQ(page.attribute(18, 23), 0x17);
  // No shadow while the full page shows: the column before row 25 keeps its colour.
  EXPECT_EQ(page.attribute(80, 24), 0x1E);
  ExpectSameScreen(help.after, help.before);
}

TEST(HelpPages, ShadowsOffOnlyWhileAFullPageShows) {
  // No key follows to close the page, so the script runs out while it shows. That is why runToEnd
  // is expected to give true here.
  pc::testing::ScriptRun run("Down Enter");
  screenkit::StartScreenKit();
  bool shadowDuringPage = true;
  // Runs while a key is awaited. The result turns false at the first wait with shadows off and
  // stays so; were shadows never off, it would still be true at the end.
  screenkit::KeySteps.idle = [&] { shadowDuringPage = shadowDuringPage && screenkit::ShadowOn; };
  ASSERT_TRUE(run.runToEnd([] { ShowHelp(kColourPalette); }));
  EXPECT_FALSE(shadowDuringPage);
}

}  // namespace
}  // namespace kalam
