#pragma once
// The screen, keyboard and command services VERSCAN does all its work
// through. Rows 1 to 25 and columns 1 to 80, counted from 1; a text that
// runs past column 80 goes on in the next row, as in video memory. Places
// are (row, column), as VERSCAN's screens are laid out; the screen kit and
// pc::Video below take (column, row).

#include <string_view>

#include "field_editor.h"
#include "fixed_text.h"
#include "key_code.h"
#include "look.h"
#include "pc/program.h"

namespace verscan {

void ShowText(int row, int column, std::string_view text, Look look = Look::Plain);
void ShowBlanks(int row, int column, int count);

// Shows the field's content; reading also lets the user edit it and ends
// with the key that left it (field_editor.h gives the editing keys).
void ShowField(int row, int column, FieldRef field, Look look = Look::Field);
KeyCode ReadField(int row, int column, FieldRef field, Look look = Look::Field, Typing typing = Typing::AsTyped);

void ClearScreen();
// 500 Hz for 100 ms.
void Beep();
// Has a key been pressed and not yet read? Neither waits nor takes it.
bool KeyWaiting();
// Reads a blank one-character field at row 25, column 80 and returns how it
// was left; the character typed is not used.
KeyCode WaitKey();

// Writes count cells from the linear position (row - 1) * 80 + (column - 1):
// the characters with their attribute bytes, leaving the cursor alone.
void WriteScreenCells(int position, int count, std::string_view characters, std::string_view attributes);

// Starts the program of the command line (at most 127 characters) and waits
// for it. The screen stays as the program left it; a program that cannot be
// started leaves everything as a finished one would.
void RunCommand(std::string_view commandLine);
// The same, for a caller that tells the user when the program did not run.
pc::RunResult RunCommandWithOutcome(std::string_view commandLine);

}  // namespace verscan
