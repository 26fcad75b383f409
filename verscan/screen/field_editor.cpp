/*
 * Edits the fields of a form directly in the characters they refer to, so what was typed stays
 * there even when Esc ends the input. EditFields draws the fields and then repeats: place the
 * cursor, read a key, return if it is an ending key, else let FormCursor apply it and redraw. The
 * insert mode belongs to the form and stays on from field to field, while the position starts
 * again at 0 in each.
 */
#include "field_editor.h"

#include <algorithm>

#include "pc/keyboard.h"
#include "pc/scan_codes.h"
#include "pc/video.h"
#include "screen.h"

namespace verscan {
namespace {

namespace scan = pc::scan;

// Where the user is in the form and how typing acts.
class FormCursor {
 public:
  explicit FormCursor(std::span<const PlacedField> fields) : fields_(fields) {}

  void place() const {
    const PlacedField& f = fields_[index_];
    pc::video().setCursor(f.column + position_, f.row);
    // An underline while overwriting, a block while inserting.
    if (inserting_) {
      pc::video().setCursorShape(0x00, 0x07);
    } else {
      pc::video().setCursorShape(0x06, 0x07);
    }
  }

  // Applies an editing key; keys that mean nothing here are passed over.
  void apply(pc::Key key) {
    if (IsExtendedKey(key)) {
      move(key.scan);
    } else if (key.ascii == 9) {
      nextField(1);
    } else if (key.ascii == 8 && key.scan == scan::kBackspace) {
      if (position_ > 0) {
        --position_;
        removeAt(position_);
      }
    } else if (key.ascii >= 32 && key.ascii != 127) {
      type(typed(key.ascii));
    }
    // After a move to another field this draws the new one; the field left behind was drawn at its
    // last change.
    DrawField(fields_[index_]);
  }

 private:
  const FieldRef& field() const { return fields_[index_].field; }
  int width() const { return field().width; }

  void move(uint8_t scanCode) {
    switch (scanCode) {
      case scan::kLeft: position_ = std::max(0, position_ - 1); break;
      case scan::kRight: position_ = std::min(width() - 1, position_ + 1); break;
      case scan::kHome: position_ = 0; break;
      case scan::kEnd: position_ = endOfText(); break;
      case scan::kDel: removeAt(position_); break;
      case scan::kIns: inserting_ = !inserting_; break;
      case scan::kTab:  // Shift-Tab
      case scan::kUp: nextField(-1); break;
      case scan::kDown: nextField(1); break;
      default: break;
    }
  }

  // Just after the last character typed, but never past the field.
  int endOfText() const {
    std::string_view v = field().view();
    auto last = v.find_last_not_of(' ');
    int end = last == std::string_view::npos ? 0 : static_cast<int>(last) + 1;
    // A full field of 10 has its end at 10, which is held to 9 so that the cursor stays on a cell
    // of the field.
    return std::min(end, width() - 1);
  }

  void nextField(int step) {
    int count = static_cast<int>(fields_.size());
    // Adding count keeps the sum from going negative: from field 0 of 3, a step of -1 gives (0 - 1
    // + 3) % 3 = 2.
    index_ = (static_cast<int>(index_) + step + count) % count;
    position_ = 0;
  }

  char typed(uint8_t c) const {
    if (fields_[index_].typing == Typing::Capitals && c >= 'a' && c <= 'z') c = static_cast<uint8_t>(c - 'a' + 'A');
    return static_cast<char>(c);
  }

  void type(char c) {
    char* chars = field().chars;
    // The ranges overlap, so the copy runs from the right; the last character is pushed out and
    // lost.
    if (inserting_) std::copy_backward(chars + position_, chars + width() - 1, chars + width());
    chars[position_] = c;
    position_ = std::min(width() - 1, position_ + 1);
  }

  void removeAt(int at) {
    char* chars = field().chars;
    // The width is fixed, so closing the gap leaves a cell at the end to be blanked.
    std::copy(chars + at + 1, chars + width(), chars + at);
    chars[width() - 1] = ' ';
  }

  std::span<const PlacedField> fields_;
  std::size_t index_ = 0;
  int position_ = 0;
  bool inserting_ = false;
};

}  // namespace

void DrawField(const PlacedField& placed) { ShowText(placed.row, placed.column, placed.field.view(), placed.look); }

KeyCode EditFields(std::span<const PlacedField> fields) {
  for (const PlacedField& f : fields) DrawField(f);
  // A form without fields still waits for an ending key; FormCursor needs at least one field to
  // stand in.
  if (fields.empty()) {
    for (;;) {
      if (auto code = EndingKeyCode(pc::keyboard().read())) return *code;
    }
  }
  FormCursor cursor(fields);
  for (;;) {
    cursor.place();
    pc::Key key = pc::keyboard().read();
    if (auto code = EndingKeyCode(key)) return *code;
    cursor.apply(key);
  }
}

}  // namespace verscan
