#include "text_lines.h"

#include <cstring>

namespace see {
namespace {
constexpr std::size_t kTabWidth = 8;
}

TextLines::TextLines(std::string_view text) : text_(text) {
  if (text_.empty()) {
    complete_ = true;
  } else {
    starts_.push_back(0);
  }
}

void TextLines::findUpTo(std::size_t n) {
  while (!complete_ && starts_.size() <= n) {
    std::size_t from = starts_.back();
    const void* lf = std::memchr(text_.data() + from, '\n', text_.size() - from);
    if (lf == nullptr) {
      complete_ = true;
      break;
    }
    std::size_t next = static_cast<std::size_t>(static_cast<const char*>(lf) - text_.data()) + 1;
    if (next >= text_.size()) {
      complete_ = true;  // the text ends with its last line's LF
      break;
    }
    starts_.push_back(next);
  }
}

bool TextLines::has(std::size_t n) {
  findUpTo(n);
  return n < starts_.size();
}

std::string_view TextLines::line(std::size_t n) {
  if (!has(n)) return {};
  // The next line's start bounds this one (has(n) found line n, but maybe
  // not line n + 1 yet).
  std::size_t end = n + 1 < starts_.size() ? starts_[n + 1] - 1 : text_.find('\n', starts_[n]);
  std::string_view s = text_.substr(starts_[n], end == std::string_view::npos ? end : end - starts_[n]);
  if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
  return s;
}

std::size_t TextLines::count() {
  findUpTo(static_cast<std::size_t>(-2));
  return starts_.size();
}

int TextLines::percentAt(std::size_t n) {
  if (text_.empty() || !has(n)) return 100;
  return static_cast<int>(static_cast<double>(starts_[n]) * 100.0 / static_cast<double>(text_.size()));
}

void TextLines::cutTo(std::size_t size) {
  if (size >= text_.size()) return;
  text_ = text_.substr(0, size);
  while (!starts_.empty() && starts_.back() >= size) starts_.pop_back();
  complete_ = starts_.empty();
}

std::string_view shownText(std::string_view file) {
  while (!file.empty() && file.back() == 0x1A) file.remove_suffix(1);
  return file;
}

void lineCells(std::string_view line, std::size_t left, std::size_t width, std::vector<unsigned char>& cells) {
  cells.assign(width, ' ');
  std::size_t end = left + width;
  std::size_t column = 0;
  for (char c : line) {
    if (column >= end) break;
    if (c == '\t') {
      column = (column / kTabWidth + 1) * kTabWidth;
      continue;
    }
    if (column >= left) cells[column - left] = static_cast<unsigned char>(c);
    ++column;
  }
}

std::size_t columnOf(std::string_view line, std::size_t at) {
  std::size_t column = 0;
  for (char c : line.substr(0, at)) column = c == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
  return column;
}

bool reachesPast(std::string_view line, std::size_t column) {
  std::size_t at = 0;
  for (char c : line) {
    at = c == '\t' ? (at / kTabWidth + 1) * kTabWidth : at + 1;
    if (at > column + 1) return true;
  }
  return false;
}

}  // namespace see
