#pragma once
// One PromptInput record: the answer of a prompt, kept for the next time.

#include <array>
#include <cstdint>
#include <string_view>

namespace kalam {

struct PromptRecord {
  explicit PromptRecord(int maximumLength) : maximum(maximumLength) {}
  int maximum;
  int length = 0;
  std::array<uint8_t, 64> text{};

  std::string_view view() const {
    return {reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(length)};
  }
};

}  // namespace kalam
