#pragma once
// Editing the input fields of a form. Typing overwrites at the cursor (Ins
// switches to inserting and back); Left, Right, Home, End, Backspace and Del
// edit within the field; Tab and Down go to the next field, Shift-Tab and Up
// to the previous one (round the form). Esc, Enter and the function keys end
// the input with their KeyCode.

#include <cstdint>
#include <span>

#include "fixed_text.h"
#include "key_code.h"
#include "look.h"

namespace verscan {

// Capitals: the letters a to z are taken as A to Z while typed, so the field
// shows what the program will read.
enum class Typing : uint8_t { AsTyped, Capitals };

struct PlacedField {
  int row = 0;
  int column = 0;
  FieldRef field;
  Look look = Look::Field;
  Typing typing = Typing::AsTyped;
};

void DrawField(const PlacedField& placed);
KeyCode EditFields(std::span<const PlacedField> fields);

}  // namespace verscan
