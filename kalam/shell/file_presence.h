#pragma once

#include <string_view>

namespace kalam {

// The file can be opened for reading and writing: a read-only file, or one
// that is in use, counts as missing.
bool FileIsPresent(std::string_view fileName);

}  // namespace kalam
