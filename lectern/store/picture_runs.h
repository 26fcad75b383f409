#pragma once
// Reading the runs of a picture line: (attribute,) character, count, where
// any item may be escaped as 0, 0, digit so that it can hold a value that
// would otherwise end the line or be taken for the marker.

#include <cstdint>
#include <optional>
#include <span>

namespace lectern {

struct PictureRun {
  uint8_t attribute = 0;  // only in the ESC form
  uint8_t character = 0;
  uint8_t count = 0;
};

class PictureRunReader {
 public:
  // runs: the line's bytes after the marker, without its carriage return.
  PictureRunReader(std::span<const uint8_t> runs, bool escForm) : bytes_(runs), escForm_(escForm) {}

  // The next run, or nullopt at the end of the line or at a broken run.
  std::optional<PictureRun> next();
  // A run was cut short by the end of the line.
  bool broken() const { return broken_; }

 private:
  std::optional<uint8_t> item();

  std::span<const uint8_t> bytes_;
  std::size_t at_ = 0;
  bool escForm_;
  bool broken_ = false;
};

// The value an escape 0, 0, digit stands for.
uint8_t EscapedItem(uint8_t digit);

}  // namespace lectern
