#pragma once
// Leftmost occurrence of a key in a text: a Boyer-Moore-Horspool scan (skip
// table from the key, windows compared from their last character back),
// a plain scan for a key of one character.

#include <cstddef>
#include <string_view>

namespace lectern {

// 0-based position, or std::string_view::npos (also for an empty key).
std::size_t FindLeftmost(std::string_view text, std::string_view key);

}  // namespace lectern
