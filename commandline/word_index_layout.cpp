#include "word_index_layout.h"

namespace commandline::word_index_layout {

// Four lanes, so that the multiplications do not wait on each other.
std::uint64_t Checksum(const char* data, std::size_t size) {
  std::uint64_t lanes[4] = {0xcbf29ce484222325ull ^ size, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull,
                            0xc2b2ae3d27d4eb4full};
  std::size_t at = 0;
  for (; at + 32 <= size; at += 32) {
    for (int lane = 0; lane < 4; ++lane) {
      std::uint64_t word;
      std::memcpy(&word, data + at + 8 * lane, 8);
      lanes[lane] = (lanes[lane] ^ word) * 0x100000001b3ull;
      lanes[lane] ^= lanes[lane] >> 29;
    }
  }
  std::uint64_t hash = lanes[0];
  for (int lane = 1; lane < 4; ++lane) hash = (hash ^ lanes[lane]) * 0x100000001b3ull;
  for (; at < size; ++at) hash = (hash ^ static_cast<unsigned char>(data[at])) * 0x100000001b3ull;
  return hash ^ (hash >> 31);
}

void PutLetters(std::string& out, std::string_view letters) {
  out += letters;
  out.append(kLongestWord - letters.size(), '\0');
  Put(out, static_cast<std::uint32_t>(letters.size()));
}

std::optional<std::string_view> GetLetters(std::string_view bytes, std::size_t at) {
  const auto length = Get<std::uint32_t>(bytes, at + kLongestWord);
  if (length == 0 || length > kLongestWord) return std::nullopt;
  return bytes.substr(at, length);
}

std::uint32_t LastVerseOf(const std::vector<std::uint32_t>& segments) {
  for (std::size_t s = segments.size(); s-- > 0;)
    if (segments[s] & kVerseSegment) return static_cast<std::uint32_t>(s);
  return kNoVerse;
}

}  // namespace commandline::word_index_layout
