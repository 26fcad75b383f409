#pragma once
// A fixed list of screen items shown together: texts, fields bound to
// program variables, and runs of blanks. Reading a form edits its fields in
// the order they were added and ends with one KeyCode for the whole form.
// Places are (row, column), as in screen.h.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "field_editor.h"
#include "fixed_text.h"
#include "key_code.h"
#include "look.h"

namespace verscan {

enum class BoxLine : uint8_t { Single, Double };

class ScreenForm {
 public:
  ScreenForm& text(int row, int column, std::string_view text, Look look = Look::Plain);
  ScreenForm& field(int row, int column, FieldRef field, Look look = Look::Field);
  ScreenForm& blanks(int row, int column, int count);
  // A frame from (top, left) to (bottom, right), inclusive, as text items;
  // the inside is left as it is.
  ScreenForm& box(int top, int left, int bottom, int right, BoxLine line = BoxLine::Single);

  void show() const;
  KeyCode read() const;

 private:
  struct Text {
    int row, column;
    std::string text;
    Look look;
  };
  struct Blanks {
    int row, column, count;
  };
  std::vector<std::variant<Text, Blanks, PlacedField>> items_;
};

}  // namespace verscan
