/*
 * Splits a picture line into runs one at a time: item() undoes an escape and next() groups two or
 * three items into a run. Once a run is cut short, the reader gives no further runs.
 */
#include "picture_runs.h"

namespace lectern {

uint8_t EscapedItem(uint8_t digit) {
  switch (digit) {
    case '1': return 9;
    case '2': return 10;
    case '3': return 13;
    case '4': return 26;
    case '5': return 27;
    default: return 0;
  }
}

std::optional<uint8_t> PictureRunReader::item() {
  if (at_ >= bytes_.size()) return std::nullopt;
  uint8_t b = bytes_[at_];
  // Two zeros make an escape only if a third byte follows; otherwise each zero is an item of value
  // 0.
  if (b == 0 && at_ + 2 < bytes_.size() && bytes_[at_ + 1] == 0) {
    uint8_t digit = bytes_[at_ + 2];
    at_ += 3;
    return EscapedItem(digit);
  }
  ++at_;
  return b;
}

std::optional<PictureRun> PictureRunReader::next() {
  if (at_ >= bytes_.size() || broken_) return std::nullopt;
  PictureRun run;
  std::optional<uint8_t> attribute = escForm_ ? item() : std::optional<uint8_t>(0);
  std::optional<uint8_t> character = attribute ? item() : std::nullopt;
  std::optional<uint8_t> count = character ? item() : std::nullopt;
  if (!count) {
    broken_ = true;
    return std::nullopt;
  }
  run.attribute = *attribute;
  run.character = *character;
  run.count = *count;
  return run;
}

}  // namespace lectern
