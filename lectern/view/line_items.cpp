/*
 * Splits a stored line into items for the code that lays it out in columns. The constructor
 * decides once what sort of line it is and skips the flag or hidden prefix; next() then hands out
 * items from that point until it returns nothing. Picture lines are read through a run reader,
 * other lines one byte per item.
 */
#include "line_items.h"

#include <algorithm>

#include "lectern/store/manuscript_layout.h"

namespace lectern {

using namespace layout;

LineItems::LineItems(const ManuscriptStore& store, int n) : store_(store), bytes_(store.line(n)) {
  bool raw = store.packing() && !bytes_.empty() && bytes_[0] == code::kRawLine;
  if (raw) at_ = 1;
  if (at_ < bytes_.size() && (bytes_[at_] == code::kPictureEsc || bytes_[at_] == code::kPictureNul)) {
    picture_ = true;
    escForm_ = bytes_[at_] == code::kPictureEsc;
    runs_.emplace(bytes_.subspan(at_ + 1), escForm_);
    return;
  }
  packs_ = store.packing() && !raw;
  auto rest = bytes_.subspan(at_);
  auto startsWith = [&](std::string_view s) {
    return rest.size() >= s.size() && std::equal(s.begin(), s.end(), rest.begin());
  };
  if (startsWith("-C-")) {
    at_ += 3;
  } else if (startsWith("[X")) {
    auto close = std::find(rest.begin(), rest.end(), ']');
    // Skips through the closing bracket: in "[X:KALAM]a Link here" it is at index 8, so reading
    // starts at index 9. Without a bracket the whole line is hidden.
    at_ += static_cast<std::size_t>(close - rest.begin()) + (close == rest.end() ? 0 : 1);
  }
}

namespace {

LineItem Simple(LineItem::Kind kind, int width = 0, uint8_t character = ' ') {
  LineItem item;
  item.kind = kind;
  item.width = width;
  item.character = character;
  return item;
}

}  // namespace

std::optional<LineItem> LineItems::next() {
  if (picture_) {
    auto run = runs_->next();
    if (!run) return std::nullopt;
    LineItem item = Simple(LineItem::kRun, run->count, run->character);
    item.attribute = run->attribute;
    item.hasAttribute = escForm_;
    return item;
  }
  if (at_ >= bytes_.size()) return std::nullopt;
  uint8_t b = bytes_[at_++];
  if (IsHighlightOn(b)) return Simple(LineItem::kHighlightOn);
  if (IsHighlightOff(b)) return Simple(LineItem::kHighlightOff);
  if (b == code::kTab) return Simple(LineItem::kTab, 8);
  if (b == code::kSectionMark) return Simple(LineItem::kMark);
  // Raw lines and stores without packing never get here, so the same bytes stay plain characters
  // there.
  if (packs_ && IsPackCode(b)) {
    auto entry = store_.packEntry(b);
    // The width is that of the expanded entry, though it took one byte of the line.
    LineItem item = Simple(LineItem::kPacked, static_cast<int>(entry.size()));
    item.packed = entry;
    return item;
  }
  return Simple(LineItem::kCharacter, 1, b);
}

}  // namespace lectern
