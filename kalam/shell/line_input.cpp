/*
 * Edits one row of text in a loop: draw the field, read a key, act on it, until Enter or Esc. The
 * text and the cursor position change in Act and Type, and Draw repaints the whole field from
 * them. The position counts from 1 and stays between 1 and the field's width, at most one past the
 * text's end.
 */
#include "line_input.h"

#include "screenkit/cursor.h"
#include "screenkit/key_codes.h"
#include "screenkit/screen_write.h"
#include "screenkit/text_fields.h"

namespace kalam {

namespace code = screenkit::code;

namespace {

class LineField {
 public:
  LineField(const EditorPalette& palette, int column, int row)
      : palette_(palette), column_(column), row_(row), room_(80 - column) {}

  std::string Run() {
    for (;;) {
      Draw();
      auto typed = static_cast<char>(screenkit::ReadKeyCode());
      // Commands are matched on the upper-cased code; typed keeps the character for the text.
      auto key = static_cast<uint8_t>(screenkit::UpCase(typed));
      if (key == code::kEsc) return "";
      if (key == code::kEnter) return text_;
      Act(key, typed);
    }
  }

 private:
  int Length() const { return static_cast<int>(text_.size()); }

  void Act(uint8_t key, char typed) {
    switch (key) {
      case code::kRight:
        if (position_ < room_ && position_ <= Length()) ++position_;
        break;
      case code::kLeft:
        if (position_ > 1) --position_;
        break;
      case code::kHome:
        position_ = 1;
        break;
      case code::kEnd:
        // In a full field the cursor rests on the last character, not behind it.
        if (position_ < room_) position_ = Length() < room_ ? Length() + 1 : room_;
        break;
      case code::kIns:
        insert_ = !insert_;
        break;
      case code::kDel:
        if (position_ <= Length()) text_.erase(static_cast<std::size_t>(position_ - 1), 1);
        break;
      case code::kBackspace:
        // With abc and position 3, the position becomes 2 and index 1, the b, goes.
        if (position_ > 1) text_.erase(static_cast<std::size_t>(--position_ - 1), 1);
        break;
      default:
        if (key >= 32 && key <= 126) Type(typed);
        break;
    }
  }

  // The character as typed, not upper-cased.
  void Type(char c) {
    auto at = static_cast<std::size_t>(position_ - 1);
    if (insert_) {
      if (Length() >= room_) return;
      text_.insert(at, 1, c);
    } else if (position_ <= Length()) {
      text_[at] = c;
    } else {
      text_ += c;
    }
    // At the last column the position stays, so further typing in overwrite mode replaces that
    // character.
    if (position_ < room_) ++position_;
  }

  void Draw() {
    screenkit::PutTextColours(column_, row_, palette_.PromptFore, palette_.PromptBack,
                              screenkit::JustifyLeft(text_, static_cast<uint8_t>(room_), ' '));
    screenkit::PlaceCursor(column_ + position_ - 1, row_);
  }

  const EditorPalette& palette_;
  int column_, row_, room_;
  std::string text_;
  int position_ = 1;
  bool insert_ = false;
};

}  // namespace

std::string LineInput(const EditorPalette& palette, int column, int row) {
  return LineField(palette, column, row).Run();
}

}  // namespace kalam
