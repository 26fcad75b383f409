#include "result_header.h"

namespace formats {
namespace {

std::string Colons(std::size_t count) { return std::string(count, ':'); }

std::string Padded(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

// label: "Search fields=" or "Topic=", at most 14 characters.
HeaderLines HeaderBox(std::string_view label, const std::array<std::string_view, 3>& fields,
                      std::string_view modeWord) {
  auto fieldEnd = [](std::string_view field) { return Padded(field, kHeaderFieldWidth) + Colons(23); };
  auto nextField = [&](std::string_view field) { return Colons(30) + Padded(modeWord, 3) + "  " + fieldEnd(field); };
  return {Colons(kHeaderBoxWidth),
          Colons(17) + "This file created using SELAHWORD software." + Colons(18),
          Colons(19) + " " + Padded(label, 14) + " " + fieldEnd(fields[0]),
          nextField(fields[1]),
          nextField(fields[2]),
          Colons(kHeaderBoxWidth),
          ""};
}

}  // namespace

HeaderLines ResultHeader(const std::array<std::string_view, 3>& words, std::string_view modeWord) {
  return HeaderBox("Search fields=", words, modeWord);
}

HeaderLines TopicHeader(std::string_view title, std::string_view subtitle) {
  return HeaderBox("Topic=", {title, subtitle, ""}, "");
}

}  // namespace formats
