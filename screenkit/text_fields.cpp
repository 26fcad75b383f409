/*
 * Builds repeated, padded and cut texts as new strings, leaving the input as it was.
 */
#include "text_fields.h"

#include <algorithm>

namespace screenkit {

char UpCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpCase(c);
  return out;
}

std::string RunOf(uint8_t count, char character) {
  if (count > 80) count = 1;
  return std::string(count, character);
}

std::string JustifyLeft(std::string_view text, uint8_t width, char fill) {
  std::string out(width, fill);
  // Both lengths are limited to width, so the field keeps its size.
  out.replace(0, std::min<std::size_t>(text.size(), width), text.substr(0, width));
  return out;
}

std::string JustifyCentre(std::string_view text, uint8_t width, char fill) {
  // Ten characters in a field of 4 skip (10 - 4) / 2 = 3, so "abcdefghij" gives "defg".
  if (text.size() > width) return std::string(text.substr((text.size() - width) / 2, width));
  std::string out(width, fill);
  // An odd fill character goes to the right.
  out.replace((width - text.size()) / 2, text.size(), text);
  return out;
}

std::string JustifyRight(std::string_view text, uint8_t width, char fill) {
  if (text.size() > width) return std::string(text.substr(0, width));
  std::string out(width, fill);
  out.replace(width - text.size(), text.size(), text);
  return out;
}

}  // namespace screenkit
