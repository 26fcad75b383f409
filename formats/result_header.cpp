/*
 * Builds the box that opens a result or topic file and reads the search words back out of a result
 * file's box. Both kinds share the layout in HeaderBox, and ResultHeaderWords finds the words by
 * column, so a change to the layout must be made on both sides.
 */
#include "result_header.h"

#include "trimmed.h"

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
  // The field starts at column 35 in all three lines, after 19 + 1 + 14 + 1 characters or 30 + 3 +
  // 2; with 20 for the field and 23 colons that makes the box's 78.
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

constexpr std::string_view kSearchLabel = "Search fields=";
// Where the fields stand in lines 3 to 5: after 19 colons, a blank, the
// label and a blank.
constexpr std::size_t kFieldColumn = 19 + 1 + 14 + 1;

}  // namespace

HeaderLines ResultHeader(const std::array<std::string_view, 3>& words, std::string_view modeWord) {
  return HeaderBox(kSearchLabel, words, modeWord);
}

HeaderLines TopicHeader(std::string_view title, std::string_view subtitle) {
  return HeaderBox("Topic=", {title, subtitle, ""}, "");
}

std::vector<std::string> ResultHeaderWords(const std::vector<std::string_view>& firstLines) {
  std::vector<std::string> words;
  constexpr std::size_t kLabelColumn = 19 + 1;
  // The sizes are tested first because substr throws when its start lies beyond the end.
  if (firstLines.size() < 5 || firstLines[2].size() < kFieldColumn ||
      firstLines[2].substr(kLabelColumn, kSearchLabel.size()) != kSearchLabel)
    return words;
  for (std::size_t line = 2; line < 5; ++line) {
    // A line that ends before the field counts as a blank word.
    const std::string_view field = firstLines[line].size() > kFieldColumn
                                       ? Trimmed(firstLines[line].substr(kFieldColumn, kHeaderFieldWidth))
                                       : std::string_view();
    if (!field.empty()) words.emplace_back(field);
  }
  return words;
}

}  // namespace formats
