// Reading a line of text on the bottom row: 37 columns after a label.
#include "pc/video.h"
#include "screenkit/screen_write.h"
#include "viewer.h"

namespace lectern {
namespace {

constexpr int kFieldWidth = 37;

// The text being typed and the cursor in it (0-based).
class FieldEdit {
 public:
  // The previous text is cut to the field. insertMode is a reference to the caller's flag, so a
  // press of Ins still holds at the next prompt.
  FieldEdit(std::string text, bool& insertMode) : text_(std::move(text)), insertMode_(insertMode) {
    text_.resize(std::min<std::size_t>(text_.size(), kFieldWidth));
  }

  const std::string& text() const { return text_; }
  int cursor() const { return cursor_; }

  // False when the key ends the field.
  bool take(ViewKey key) {
    // Noted for every key, even one that does nothing, so only a character typed as the very first
    // key replaces the previous text. After an arrow key, for example, that text is edited
    // instead.
    bool first = !typed_;
    typed_ = true;
    if (!key.extended) return plain(key.code, first);
    switch (key.code) {
      case keys::kLeft: if (cursor_ > 0) --cursor_; break;
      case keys::kRight: if (cursor_ < lastPlace()) ++cursor_; break;
      case keys::kHome: cursor_ = 0; break;
      case keys::kEnd: cursor_ = lastPlace(); break;
      case keys::kDel: if (cursor_ < length()) text_.erase(static_cast<std::size_t>(cursor_), 1); break;
      case keys::kIns: insertMode_ = !insertMode_; break;
      // These end the field as Enter does; promptField reports them as kEnter.
      case keys::kUp:
      case keys::kDown: return false;
      default: break;
    }
    return true;
  }

 private:
  int length() const { return static_cast<int>(text_.size()); }
  // One past the text, but never past the last column.
  int lastPlace() const { return std::min(length(), kFieldWidth - 1); }

  bool plain(uint8_t code, bool first) {
    if (code == keys::kEnter || code == keys::kEsc) return false;
    // Backspace goes on to the next test, which returns because its code is below 32.
    if (code == keys::kBackspace && cursor_ > 0) text_.erase(static_cast<std::size_t>(--cursor_), 1);
    if (code < 32 || code > '}') return true;
    // The cursor is still 0 here, as no key has come before to move it.
    if (first) text_.clear();
    auto at = static_cast<std::size_t>(cursor_);
    if (insertMode_) {
      // A full field takes no insertion, and the cursor stays where it is.
      if (length() >= kFieldWidth) return true;
      text_.insert(at, 1, static_cast<char>(code));
    } else if (cursor_ < length()) {
      text_[at] = static_cast<char>(code);
    } else {
      text_.push_back(static_cast<char>(code));
    }
    // Stays at 36 at most, so overtyping at the end keeps replacing the 37th character.
    if (cursor_ < kFieldWidth - 1) ++cursor_;
    return true;
  }

  std::string text_;
  bool& insertMode_;
  int cursor_ = 0;
  bool typed_ = false;
};

}  // namespace

FieldResult Viewer::promptField(std::string_view label, std::string_view previous) {
  int row = rows();
  // Keeps the background of the messages and makes the label bright white: 0x17 would become 0x1F.
  uint8_t labelAttribute = static_cast<uint8_t>((state_.messageAttribute & 0xF0) | 0x0F);
  screenkit::PutText(1, row, labelAttribute, " " + std::string(label));
  // The label follows a blank in column 1, so a label of 10 characters ends at column 11 and the
  // field starts at 12.
  int fieldColumn = static_cast<int>(label.size()) + 2;
  uint8_t fieldAttribute = colourScreen() ? 0x1F : 0x70;
  showCursor();
  FieldEdit edit{std::string(previous), state_.insertMode};
  ViewKey key;
  do {
    std::string shown = edit.text();
    // Padding to the full width wipes characters that have just been deleted.
    shown.resize(kFieldWidth, ' ');
    screenkit::PutText(fieldColumn, row, fieldAttribute, shown);
    pc::video().setCursor(fieldColumn + edit.cursor(), row);
    key = readKey();
  } while (edit.take(key));
  FieldResult result{edit.text(), key.extended ? keys::kEnter : key.code};
  // Edits are dropped on a cancel, but a changed insert mode stays.
  if (result.cancelled()) result.text = std::string(previous);
  hideCursor();
  pc::video().setCursor(1, 1);
  resetTextAttribute();
  redrawBars();
  return result;
}

}  // namespace lectern
