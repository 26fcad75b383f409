#include "text_search.h"

#include <array>

namespace lectern {

std::size_t FindLeftmost(std::string_view text, std::string_view key) {
  const std::size_t m = key.size();
  // An empty key is found nowhere, so an empty find moves nothing.
  if (m == 0 || m > text.size()) return std::string_view::npos;
  if (m == 1) return text.find(key[0]);
  std::array<std::size_t, 256> skip;
  skip.fill(m);
  for (std::size_t i = 0; i + 1 < m; ++i) skip[static_cast<unsigned char>(key[i])] = m - 1 - i;
  for (std::size_t at = 0; at + m <= text.size();) {
    std::size_t k = m;
    while (k > 0 && text[at + k - 1] == key[k - 1]) --k;
    if (k == 0) return at;
    at += skip[static_cast<unsigned char>(text[at + m - 1])];
  }
  return std::string_view::npos;
}

}  // namespace lectern
