#pragma once
// When a search word stands in nearly every verse, asking at every verse
// start how far the reader may pass over costs more than it saves: the
// answer is nearly always "not at all". The reader keeps a level: every
// fruitless asking raises it by one, every gainful one lowers it, the more
// the further it passed (the reading line by line it saved). Above a run
// of fruitless askings the reader stops asking for a span of verse starts,
// twice as long each level up, and reads them line by line. Reading line
// by line gives the same verses, headings and reference: only the speed
// depends on when the reader asks.

#include <algorithm>
#include <cstddef>

namespace verscan {

class PassBackOff {
 public:
  // Whether to ask at this verse start; a start not asked at is counted
  // off the span.
  bool ShouldAsk() {
    if (unasked_ == 0) return true;
    --unasked_;
    return false;
  }
  // What the asking gave: how many bytes could be passed over.
  void Asked(std::size_t passed) {
    if (passed == 0) {
      level_ = std::min(level_ + 1, kTopLevel);
    } else {
      level_ -= 1 + static_cast<int>(std::min<std::size_t>(passed / kBytesPerStep, kTopLevel));
      level_ = std::max(level_, 0);
    }
    if (level_ > kPatience) unasked_ = 1 << (level_ - kPatience);
  }

 private:
  static constexpr int kPatience = 6;
  static constexpr int kTopLevel = kPatience + 8;  // spans of up to 256 starts
  static constexpr std::size_t kBytesPerStep = 32;

  int level_ = 0;
  int unasked_ = 0;
};

}  // namespace verscan
