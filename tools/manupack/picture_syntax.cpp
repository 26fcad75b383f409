/*
 * Turns the run notation of a picture line into its stored bytes. RunScanner walks the text with a
 * single cursor and gathers Run values, and TranslatePicture then writes them as items through
 * PutItem. The first run settles whether the line stores attributes, and the others must agree
 * with it. A step that fails sets *problem and returns false, and its callers pass that straight
 * up.
 */
#include "picture_syntax.h"

#include <cctype>
#include <optional>

#include "lectern/store/manuscript_layout.h"
#include "text_markup.h"

namespace manupack {
namespace {

using namespace lectern::layout;

// No attribute is not the same as attribute 0: "00:A" carries one and "A" does not.
struct Run {
  std::optional<uint8_t> attribute;
  uint8_t character = ' ';
  int count = 1;
};

class RunScanner {
 public:
  explicit RunScanner(std::string_view text) : text_(text) {}

  // Moves the cursor past blanks, so it must run before each next(), which would take a blank as a
  // character.
  bool atEnd() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    return at_ >= text_.size();
  }

  // The runs of the next token (a quoted text gives one run per character).
  bool next(std::vector<Run>* runs, std::string* problem) {
    std::optional<uint8_t> attribute;
    // The colon in third place tells an attribute from plain characters: "1F:A" gives attribute
    // 31, while "1FA" is three runs without one.
    if (at_ + 2 < text_.size() && text_[at_ + 2] == ':' && IsHex(text_[at_]) && IsHex(text_[at_ + 1])) {
      attribute = static_cast<uint8_t>(std::stoi(std::string(text_.substr(at_, 2)), nullptr, 16));
      at_ += 3;
    }
    if (at_ < text_.size() && text_[at_] == '"') return quoted(attribute, runs, problem);
    Run run{attribute};
    if (!character(&run.character, problem) || !count(&run.count, problem)) return false;
    runs->push_back(run);
    return true;
  }

 private:
  static bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

  bool quoted(std::optional<uint8_t> attribute, std::vector<Run>* runs, std::string* problem) {
    ++at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      // The backslash is dropped and the character after it taken as it stands, so \" does not
      // close the text.
      if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
      uint8_t c = 0;
      if (!plainCharacter(&c, problem)) return false;
      // Equal neighbours share a run: "aaab" becomes a with count 3 and b with count 1. This also
      // joins onto the last run of the token before. The count is stored in one byte, so a 256th
      // equal character starts a new run.
      if (!runs->empty() && runs->back().character == c && runs->back().attribute == attribute &&
          runs->back().count < 255) {
        ++runs->back().count;
      } else {
        runs->push_back(Run{attribute, c, 1});
      }
    }
    if (at_ >= text_.size()) {
      *problem = "a quoted text in the picture has no closing quote";
      return false;
    }
    ++at_;
    return true;
  }

  bool plainCharacter(uint8_t* c, std::string* problem) {
    char32_t codePoint = 0;
    if (!NextCodePoint(text_, &at_, &codePoint) || !ToPcCharacter(codePoint, c)) {
      *problem = "the picture holds a character the PC cannot show";
      return false;
    }
    return true;
  }

  bool character(uint8_t* c, std::string* problem) {
    if (at_ >= text_.size()) {
      *problem = "a picture run lacks its character";
      return false;
    }
    if (text_[at_] != '\\') return plainCharacter(c, problem);
    ++at_;
    if (at_ < text_.size() && text_[at_] == 's') {
      ++at_;
      *c = ' ';
      return true;
    }
    // Outside quotes a backslash needs s or a number: "\176*20" is character 176 with count 20.
    int value = 0;
    if (!number(&value) || value > 255) {
      *problem = "write \\s or \\N with N from 0 to 255 for a picture character";
      return false;
    }
    *c = static_cast<uint8_t>(value);
    return true;
  }

  bool count(int* value, std::string* problem) {
    // Without a star the count keeps the 1 that Run starts with.
    if (at_ >= text_.size() || text_[at_] != '*') return true;
    ++at_;
    if (!number(value) || *value < 1 || *value > 255) {
      *problem = "a picture run count is a number from 1 to 255";
      return false;
    }
    return true;
  }

  bool number(int* value) {
    std::size_t start = at_;
    *value = 0;
    // Stopping at 1000 keeps value from overflowing: "12345" ends as 1234, which both callers
    // refuse as above 255.
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) && *value < 1000) {
      *value = *value * 10 + (text_[at_++] - '0');
    }
    return at_ > start;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// Values that would end the line, start an escape or read as a marker.
void PutItem(Bytes* bytes, uint8_t value) {
  // 0 is listed too because a bare 0 would look like the start of an escape.
  static constexpr std::pair<uint8_t, char> kEscapes[] = {
      {0, '0'}, {9, '1'}, {10, '2'}, {13, '3'}, {26, '4'}, {27, '5'}};
  for (auto [escaped, digit] : kEscapes) {
    if (value == escaped) {
      // The digit goes in as its character, so a count of 13 is stored as 0, 0, '3'.
      bytes->insert(bytes->end(), {0, 0, static_cast<uint8_t>(digit)});
      return;
    }
  }
  bytes->push_back(value);
}

}  // namespace

bool TranslatePicture(std::string_view text, Bytes* bytes, std::string* problem) {
  std::vector<Run> runs;
  RunScanner scanner(text);
  while (!scanner.atEnd()) {
    if (!scanner.next(&runs, problem)) return false;
  }
  if (runs.empty()) {
    *problem = "a picture line needs at least one run";
    return false;
  }
  bool escForm = runs.front().attribute.has_value();
  // The old content of *bytes is dropped here, and a mismatch further on leaves a partial line, so
  // *bytes counts only after true.
  bytes->assign(1, escForm ? code::kPictureEsc : code::kPictureNul);
  for (const Run& run : runs) {
    if (run.attribute.has_value() != escForm) {
      *problem = "either every run of a picture line has an attribute or none has";
      return false;
    }
    if (escForm) PutItem(bytes, *run.attribute);
    PutItem(bytes, run.character);
    PutItem(bytes, static_cast<uint8_t>(run.count));
  }
  return true;
}

}  // namespace manupack
