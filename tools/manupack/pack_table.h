#pragma once
// Choosing the 128 pack table entries and packing the lines with them.
// Entries are picked one at a time, each the substring (2 to 6 characters)
// that saves the most bytes in the lines as packed so far; entries named in
// the source come first.

#include <string>
#include <vector>

#include "manual_source.h"

namespace manupack {

struct PackedLines {
  std::vector<std::string> table;  // 128 entries, code 127 + k
  std::vector<Bytes> lines;        // stored form, without the carriage return
};

PackedLines PackLines(const ManualSource& manual);

}  // namespace manupack
