/*
 * Collects texts, blanks and bound fields in one list and draws them in the order they were added,
 * so a later item covers an earlier one where they overlap. A box is broken down into text items
 * as it is added. Reading shows the whole form first, then hands only the fields to the editor.
 */
#include "screen_form.h"

#include "box_chars.h"
#include "screen.h"

namespace verscan {

ScreenForm& ScreenForm::text(int row, int column, std::string_view text, Look look) {
  items_.emplace_back(Text{row, column, std::string(text), look});
  return *this;
}

ScreenForm& ScreenForm::field(int row, int column, FieldRef field, Look look) {
  // Only a pointer to the characters is kept, so the bound text must outlive the form.
  items_.emplace_back(PlacedField{row, column, field, look});
  return *this;
}

ScreenForm& ScreenForm::blanks(int row, int column, int count) {
  items_.emplace_back(Blanks{row, column, count});
  return *this;
}

ScreenForm& ScreenForm::box(int top, int left, int bottom, int right, BoxLine line) {
  const BoxChars& c = line == BoxLine::Double ? kDoubleBox : kSingleBox;
  // A box from column 1 to 80 has 78 between its corners. Right must be greater than left: a
  // negative width would turn into a huge size.
  int inner = right - left - 1;
  text(top, left, c.topLeft + std::string(static_cast<std::size_t>(inner), c.horizontal) + c.topRight, Look::Frame);
  for (int row = top + 1; row < bottom; ++row) {
    text(row, left, std::string(1, c.vertical), Look::Frame);
    text(row, right, std::string(1, c.vertical), Look::Frame);
  }
  text(bottom, left, c.bottomLeft + std::string(static_cast<std::size_t>(inner), c.horizontal) + c.bottomRight,
       Look::Frame);
  return *this;
}

void ScreenForm::show() const {
  for (const auto& item : items_) {
    if (const auto* t = std::get_if<Text>(&item)) {
      ShowText(t->row, t->column, t->text, t->look);
    } else if (const auto* b = std::get_if<Blanks>(&item)) {
      ShowBlanks(b->row, b->column, b->count);
    } else {
      DrawField(std::get<PlacedField>(item));
    }
  }
}

KeyCode ScreenForm::read() const {
  show();
  std::vector<PlacedField> fields;
  for (const auto& item : items_) {
    if (const auto* f = std::get_if<PlacedField>(&item)) fields.push_back(*f);
  }
  return EditFields(fields);
}

}  // namespace verscan
