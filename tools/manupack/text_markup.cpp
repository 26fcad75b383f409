/*
 * Turns UTF-8 source text into the single bytes of the manual. TranslateTextLine and
 * TranslatePlain both take their characters through TextCharacter, which decodes with
 * NextCodePoint, maps with ToPcCharacter and adds the rules for running text. Those two can also
 * be called directly, and then the added rules do not apply. The functions share an index into the
 * text that moves on past each decoded character, and translation stops at the first problem.
 */
#include "text_markup.h"

#include <array>

#include "lectern/store/manuscript_layout.h"
#include "pc/cp437.h"

namespace manupack {
namespace {

using namespace lectern::layout;

struct Markup {
  std::string_view name;
  uint8_t code;
};

// Names are matched whole and in this case, the slash being part of the name. Opening and closing
// codes are translated independently of each other.
constexpr std::array<Markup, 9> kMarkups{{
    {"b", code::kBoldOn},
    {"/b", code::kBoldOff},
    {"i", code::kItalicOn},
    {"/i", code::kItalicOff},
    {"u", code::kUnderlineOn},
    {"/u", code::kUnderlineOff},
    {"tab", code::kTab},
    {"page", code::kPageBreak},
    {"mark", code::kSectionMark},
}};

}  // namespace

// *at must lie inside text. It moves only on success, so after false it still points at the broken
// sequence.
bool NextCodePoint(std::string_view text, std::size_t* at, char32_t* codePoint) {
  auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
  uint8_t lead = byte(*at);
  // The top bits of the lead byte tell how many bytes follow: 110 one, 1110 two, 11110 three. A
  // continuation byte in lead position gives -1.
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (extra < 0 || *at + static_cast<std::size_t>(extra) >= text.size()) return false;
  // The shift leaves the lead's own bits: five for one extra byte, four for two, three for three.
  // C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
  char32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    uint8_t next = byte(*at + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) return false;
    value = (value << 6) | (next & 0x3F);
  }
  *at += static_cast<std::size_t>(extra) + 1;
  *codePoint = value;
  return true;
}

bool ToPcCharacter(char32_t codePoint, uint8_t* character) {
  if (codePoint >= 32 && codePoint < 127) {
    *character = static_cast<uint8_t>(codePoint);
    return true;
  }
  uint8_t c = pc::unicodeToCp437(codePoint);
  // 0 means the code page has no such character, so code point 0 is refused as well.
  if (c == 0) return false;
  *character = c;
  return true;
}

namespace {

// One character of running text, with the reasons it may not stand there.
bool TextCharacter(std::string_view text, std::size_t* at, uint8_t* character, std::string* problem) {
  char32_t codePoint = 0;
  if (!NextCodePoint(text, at, &codePoint)) {
    *problem = "the line is not valid UTF-8";
    return false;
  }
  if (codePoint == '~') {
    *problem = "a \"~\" shows as nothing; write {mark} for a section mark";
    return false;
  }
  // ToPcCharacter sets no lower limit, so values below 32, which would read as control codes, are
  // stopped here.
  if (!ToPcCharacter(codePoint, character) || *character < 32) {
    *problem = "the character with code point " + std::to_string(static_cast<unsigned long>(codePoint)) +
               " has no place in a manual line";
    return false;
  }
  return true;
}

}  // namespace

bool TranslateTextLine(std::string_view text, Bytes* bytes, std::string* problem) {
  bytes->clear();
  std::size_t at = 0;
  while (at < text.size()) {
    char c = text[at];
    if (c == '\t') {
      bytes->push_back(code::kTab);
      ++at;
    } else if (c == '{') {
      // Must come before the search for a closing brace: "{{b}" is the text "{b}", not markup.
      if (text.substr(at, 2) == "{{") {
        bytes->push_back('{');
        at += 2;
        continue;
      }
      auto close = text.find('}', at);
      // With no closing brace the name is empty and matches no entry, so the line is refused
      // before close + 1 is used.
      std::string_view name = close == std::string_view::npos ? "" : text.substr(at + 1, close - at - 1);
      const Markup* found = nullptr;
      for (const auto& m : kMarkups) {
        if (m.name == name) found = &m;
      }
      if (!found) {
        *problem = "unknown markup \"" + std::string(text.substr(at, close == std::string_view::npos ? 1 : close - at + 1)) +
                   "\" (write {{ for a brace)";
        return false;
      }
      bytes->push_back(found->code);
      at = close + 1;
    } else {
      uint8_t character = 0;
      if (!TextCharacter(text, &at, &character, problem)) return false;
      bytes->push_back(character);
    }
  }
  return true;
}

// Braces are ordinary characters here: "{b}" stays three characters.
bool TranslatePlain(std::string_view text, std::string* out, std::string* problem) {
  out->clear();
  std::size_t at = 0;
  while (at < text.size()) {
    uint8_t character = 0;
    if (!TextCharacter(text, &at, &character, problem)) return false;
    out->push_back(static_cast<char>(character));
  }
  return true;
}

}  // namespace manupack
