// The three help pages: the information box and the two full-screen pages.
#include <initializer_list>
#include <string>
#include <string_view>

#include "help_screens.h"
#include "screenkit/boxes.h"
#include "screenkit/cursor.h"
#include "screenkit/key_codes.h"
#include "screenkit/saved_screens.h"
#include "screenkit/screen_write.h"
#include "screenkit/text_fields.h"
#include "shell_bars.h"

namespace kalam {

namespace {

constexpr uint8_t kSingleFrame = 1;
// With TextBack 1 of the colour palette this makes attribute 0x17, against 0x1E for the labels,
// which take TextFore 14 from the panel.
constexpr uint8_t kPageTextColour = 7;

// A label keeps the colours on the screen; a text line is light grey.
struct PageLine {
  // Counted from 1 on the whole screen, not from the panel's corner; the frame takes rows 1 and 24
  // and columns 1 and 80, so a line belongs in rows 2 to 23 and columns 2 to 79.
  int column, row;
  bool label;
  // Only a view: the characters must outlive the FullPage call, as literals and kWordRightLine do.
  std::string_view text;
};

// Draws the prompt but reads no key; the caller does that once its page is complete. The text is
// 21 characters with its two closing blanks, so it starts at column 60, and the padding to 80
// overwrites whatever the bottom row held.
void PressAnyKey(const EditorPalette& p) {
  screenkit::PutTextColours(1, kBottomRow, p.PromptFore, p.PromptBack,
                            screenkit::JustifyRight("Press any key . . .  ", 80, ' '));
}

// Draws a whole page and waits for one key. The panel has to come before the lines, since it would
// paint over them and since the labels take their colours from it. The page is still on the screen
// on return; ShowHelp puts the editor back.
void FullPage(const EditorPalette& p, std::string_view title, std::initializer_list<PageLine> lines) {
  screenkit::ClearArea(1, 1, 80, screenkit::ScreenRows, 7, 0);
  // The panel fills the width and ends just above the prompt row, so a shadow would fall on the
  // prompt's row.
  screenkit::ShadowOn = false;
  screenkit::DrawTitledPanel(1, 1, 80, 24, p.TextFore, p.TextBack, kSingleFrame, title);
  PressAnyKey(p);
  for (const PageLine& line : lines) {
    if (line.label) {
      // PutChars changes characters only, so a label shows in the panel's TextFore on TextBack.
      screenkit::PutChars(line.column, line.row, line.text);
    } else {
      screenkit::PutTextColours(line.column, line.row, kPageTextColour, p.TextBack, line.text);
    }
  }
  // The code is dropped: a function key, Esc or a mouse button all end the page.
  screenkit::ReadKeyCode();
  // The flag is shared by all of screenkit's boxes, so it must not stay off after the page. It is
  // set to true whatever it was before.
  screenkit::ShadowOn = true;
}

constexpr char kRightArrow = 26;
// Built as a string because the arrow is a PC character code, 26, joined in by value. It has
// static storage, so the view in the page's line stays valid. With 50 characters from column 25 it
// ends at column 74.
const std::string kWordRightLine =
    std::string("For example, Ctrl-Y deletes a line, Ctrl") + kRightArrow + " moves to";

// Written centred in the box, keeping its colours.
void BoxLine(int row, std::string_view text) {
  constexpr int kBoxLeft = 15, kBoxRight = 65;
  // Counts both frame columns, giving 51; the room between them is 49.
  int width = kBoxRight - kBoxLeft + 1;
  // The size is cast to int so that the subtraction is signed. A text of 19 characters gets (51 -
  // 19) / 2 = 16 and starts at column 31; one of 30 gets 10, the half being dropped, so the odd
  // blank falls on the right.
  screenkit::PutChars(kBoxLeft + (width - static_cast<int>(text.size())) / 2, row, text);
}

}  // namespace

// Needs the editor screen in kEditorScreenSlot, which ShowHelp saves before the menu. Unlike the
// full pages, this box lies over the editor text and keeps its shadow.
void GeneralInformationPage(const EditorPalette& p) {
  // Takes the menu off the screen. The slot stays in use, as ShowHelp restores from it once more
  // at the end.
  screenkit::RestoreScreenSlot(kEditorScreenSlot);
  // Has to follow the restore, which brings the editor's cursor back with the screen.
  screenkit::HideCursor();
  // Also after the restore, which would put the editor's own bottom row over the prompt.
  PressAnyKey(p);
  screenkit::GrowTitledPanel(15, 6, 65, 21, p.PromptFore, p.BarBack, kSingleFrame,
                             " KALAM General Information ");
  screenkit::PutChars(22, 8, "Program: KALAM (version 1.00)");
  BoxLine(9, "Part of SELAHWORD, version 1.0");
  screenkit::PutChars(18, 11, "This editor is designed for editing plain");
  screenkit::PutChars(18, 12, "ASCII or text files. It is ideal for BATCH");
  screenkit::PutChars(18, 13, "files.");
  BoxLine(15, "SELAHWORD reads and searches the Bible");
  BoxLine(16, "in a text terminal.");
  BoxLine(18, "The book text is the King James Version");
  BoxLine(19, "from Debian's bible-kjv package.");
  screenkit::ReadKeyCode();
}

// Labels start at column 5 and the text at column 25, or at 30 behind a key name. Row 22 is the
// last one used; row 23 is the only one left above the frame.
void EditingCommandsPage(const EditorPalette& p) {
  FullPage(p, " EDITING COMMANDS ",
           {
               {5, 3, true, "Exit Keys:"},
               {25, 3, true, "F9"},
               {30, 3, false, "Quit without saving file."},
               {25, 4, true, "F10"},
               {30, 4, false, "Quit and Save file."},
               {25, 6, false, "Other function keys are displayed on the bottom line"},
               {25, 7, false, "of the screen."},
               {5, 9, true, "Block Commands:"},
               {25, 9, false, "The function keys F5 to F8 are used to manipulate text"},
               {25, 10, false, "in blocks. To manipulate a block of text, move the"},
               {25, 11, false, "cursor to the first character to be included in the "},
               {25, 12, false, "block and press F7. Then move the cursor to the char-"},
               {25, 13, false, "acter following the last character in the block, and"},
               {25, 14, false, "press F8. The text block will then be highlighted."},
               {25, 16, false, "To copy the block, move the cursor to the start of"},
               {25, 17, false, "the new location and press F5, or press F6 to move"},
               {25, 18, false, "the text. (Press Ctrl-KY to delete the block)."},
               {5, 20, true, "Other Commands:"},
               {25, 20, false, "The editor emulates many of the Wordstar commands."},
               {25, 21, false, kWordRightLine},
               {25, 22, false, "the next word, etc. If you know Wordstar, experiment!"},
           });
}

void BatchCommandsPage(const EditorPalette& p) {
  // A label has 13 columns before the text begins. A text has 62, from column 18 to 79, and the
  // FOR..IN..DO line at row 20 uses them all, so a longer one would run into the frame.
  constexpr int L = 5, T = 18;
  FullPage(p, " BATCH COMMANDS ",
           {
               {L, 3, true, "REM"},
               {T, 3, false, "Annotates a batch file -- line is ignored"},
               {T, 4, false, "e.g.  REM Copies files to network"},
               {L, 5, true, "ECHO"},
               {T, 5, false, "Echoes message, or toggles echo state"},
               {T, 6, false, "e.g.  ECHO Insert disk in Drive A"},
               {T, 7, false, "      ECHO ON"},
               {T, 8, false, "      ECHO OFF"},
               {L, 9, true, "@"},
               {T, 9, false, "Supresses the display of the batch file line, e.g. @ECHO OFF"},
               {L, 10, true, "GOTO"},
               {T, 10, false, "Branches to another line in batch file"},
               {T, 11, false, "e.g.  GOTO END"},
               {L, 12, true, "CLS"},
               {T, 12, false, "Clears the screen and moves cursor to top left, e.g. CLS"},
               {L, 13, true, "PAUSE"},
               {T, 13, false, "Suspends batch file execution until key pressed, e.g. PAUSE"},
               {L, 14, true, "IF"},
               {T, 14, false, "Conditional check of ERRORLEVEL, two strings, or file EXIST"},
               {T, 15, false, "e.g.  IF NOT ERRORLEVEL 0 GOTO OOPS"},
               {T, 16, false, "      IF EXIST *.BAT ECHO They're there!"},
               {T, 17, false, "      IF \"%1\" == \"\" GOTO HELP"},
               {L, 18, true, "SHIFT"},
               {T, 18, false, "Shifts passed parameters 1 position to the left, e.g. SHIFT"},
               {L, 19, true, "CALL"},
               {T, 19, false, "Executes another batch file (or COMMAND/C), e.g. CALL BATCH2"},
               {L, 20, true, "FOR..IN..DO"},
               {T, 20, false, "Repeats a batch-file command for one or more files or commands"},
               {T, 21, false, "e.g.  FOR %%A IN (*.COM,*.EXE,*.BAT) DO ECHO %%A"},
               {L, 22, true, "%name%"},
               {T, 22, false, "Accesses the Environment entry for \"name\""},
               {T, 23, false, "e.g.  PATH = %PATH%;%1"},
           });
}

}  // namespace kalam
