#pragma once
// A text field of exactly N characters, blank-padded on the right: every
// text VERSCAN keeps has the width of the field that shows it, so a value
// longer than its field can never arise.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace verscan {

template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kWidth = N;

  FixedText() { blank(); }
  // Implicit so that literals can be assigned: extra characters are cut off.
  FixedText(std::string_view text) { assign(text); }  // NOLINT(google-explicit-constructor)

  FixedText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  void assign(std::string_view text) {
    std::size_t n = std::min(text.size(), N);
    std::copy_n(text.begin(), n, chars_.begin());
    std::fill(chars_.begin() + static_cast<std::ptrdiff_t>(n), chars_.end(), ' ');
  }
  // Overwrites count characters from position (0-based) and keeps the rest.
  void overwrite(std::size_t position, std::string_view text) {
    for (std::size_t i = 0; i < text.size() && position + i < N; ++i) chars_[position + i] = text[i];
  }
  void blank() { chars_.fill(' '); }

  bool isBlank() const {
    return std::all_of(chars_.begin(), chars_.end(), [](char c) { return c == ' '; });
  }
  bool startsWith(std::string_view prefix) const { return view().starts_with(prefix); }
  // The text without its trailing blanks.
  std::string_view trimmed() const {
    std::string_view v = view();
    auto end = v.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : v.substr(0, end + 1);
  }

  std::string_view view() const { return {chars_.data(), N}; }
  std::string str() const { return std::string(view()); }
  // Part of the text, 0-based; clipped at the end of the field.
  std::string_view slice(std::size_t from, std::size_t count) const { return view().substr(from, count); }

  char& operator[](std::size_t i) { return chars_[i]; }
  char operator[](std::size_t i) const { return chars_[i]; }
  char* data() { return chars_.data(); }

  bool operator==(const FixedText&) const = default;
  // Compares with text padded (or cut) to the field's width.
  bool operator==(std::string_view text) const { return *this == FixedText(text); }

 private:
  std::array<char, N> chars_;
};

// A field bound to any FixedText, as the screen services take it.
struct FieldRef {
  char* chars = nullptr;
  int width = 0;

  template <std::size_t N>
  FieldRef(FixedText<N>& text)  // NOLINT(google-explicit-constructor)
      : chars(text.data()), width(static_cast<int>(N)) {}
  std::string_view view() const { return {chars, static_cast<std::size_t>(width)}; }
};

}  // namespace verscan
