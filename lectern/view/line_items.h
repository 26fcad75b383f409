#pragma once
// A stored line as the screen sees it: a series of items, each with the
// width it takes (picture runs, tabs, packed entries, highlight codes,
// section marks, characters).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "lectern/store/manuscript_store.h"
#include "lectern/store/picture_runs.h"

namespace lectern {

struct LineItem {
  enum Kind { kRun, kHighlightOn, kHighlightOff, kTab, kPacked, kMark, kCharacter } kind = kCharacter;
  int width = 0;
  uint8_t character = ' ';
  uint8_t attribute = 0;         // of a run in the ESC form
  bool hasAttribute = false;
  std::string_view packed;       // the characters of a packed entry
};

class LineItems {
 public:
  // Classifies the line as the display does: raw flag first, then the
  // picture marker, then a hidden "-C-" or "[X...]" prefix.
  LineItems(const ManuscriptStore& store, int n);

  bool picture() const { return picture_; }
  std::optional<LineItem> next();

 private:
  const ManuscriptStore& store_;
  std::span<const uint8_t> bytes_;
  std::size_t at_ = 0;
  bool picture_ = false;
  bool packs_ = false;
  std::optional<PictureRunReader> runs_;
  bool escForm_ = false;
};

}  // namespace lectern
