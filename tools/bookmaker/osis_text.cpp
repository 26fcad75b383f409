/*
 * Turns the marked-up text of one verse into plain text in a single pass from left to right.
 * PlainVerseText decides at each position whether it stands at a tag, an entity, a UTF-8 sequence
 * or a plain character, and skips characters while inside a dropped element or division. What is
 * kept goes through a PlainTextWriter, which converts characters and puts a blank where a tag
 * parted two words. Tags and attributes are views into the input, which must therefore outlive the
 * pass. A fault throws InputError with the caller's line number.
 */
#include "osis_text.h"

#include <array>
#include <cctype>

#include "bible_text.h"
#include "formats/pc_letters.h"
#include "pc/cp437.h"

namespace bookmaker {
namespace {

// Elements that are not verse text, dropped with everything inside them.
constexpr std::array<std::string_view, 3> kDroppedElements{"note", "title", "speaker"};
// Milestone divisions (sID ... eID) that are not verse text.
constexpr std::array<std::string_view, 4> kDroppedDivisions{"glossary", "introduction", "front", "back"};

struct Replacement {
  char32_t codePoint;
  std::string_view plain;
};
// Searched before the PC set, so these characters get the same plain form with either kind of
// letters. An empty form drops the character.
constexpr std::array<Replacement, 9> kReplacements{{
    {U'\u2018', "'"},
    {U'\u2019', "'"},
    {U'\u201C', "\""},
    {U'\u201D', "\""},
    {U'\u2014', " -- "},  // blanks keep the words on both sides searchable
    {U'\u2013', "-"},
    {U'\u2026', "..."},
    {U'\u00A0', " "},
    {U'\u00B6', ""},
}};

struct Entity {
  std::string_view name;
  char plain;
};
constexpr std::array<Entity, 5> kEntities{{{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};

template <typename Table>
bool Contains(const Table& table, std::string_view name) {
  for (const auto& entry : table)
    if (entry == name) return true;
  return false;
}

// Both views point into the markup the tag was parsed from.
struct Tag {
  std::string_view name;
  std::string_view attributes;
  bool closing = false;
  bool empty = false;  // <name ... />

  std::string_view Attribute(std::string_view key) const {
    // The blank in front keeps a short key from matching the end of a longer one: "ID" is not
    // found inside "osisID". An attribute that is absent gives the same empty view as one without
    // a value.
    const std::string marker = " " + std::string(key) + "=\"";
    const size_t start = attributes.find(marker);
    if (start == std::string_view::npos) return {};
    const size_t value = start + marker.size();
    return attributes.substr(value, attributes.find('"', value) - value);
  }
};

Tag ParseTag(std::string_view inside) {
  Tag tag;
  if (inside.starts_with('/')) {
    tag.closing = true;
    inside.remove_prefix(1);
  }
  if (inside.ends_with('/')) {
    tag.empty = true;
    inside.remove_suffix(1);
  }
  // The attributes keep the blank that ends the name, because Attribute looks for a blank before
  // even the first key.
  const size_t nameEnd = inside.find_first_of(" \t\r\n");
  tag.name = inside.substr(0, nameEnd);
  tag.attributes = nameEnd == std::string_view::npos ? std::string_view() : inside.substr(nameEnd);
  return tag;
}

bool IsWordCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || formats::IsPcLetter(static_cast<uint8_t>(c));
}

// The capitals the PC set has no accented form of.
struct PlainCapital {
  char32_t codePoint;
  char plain;
};
// Tried before the code page in PcForm, so that these capitals end as ASCII letters rather than as
// an error.
constexpr std::array<PlainCapital, 5> kPlainCapitals{
    {{U'\u00C1', 'A'}, {U'\u00CD', 'I'}, {U'\u00D3', 'O'}, {U'\u00DA', 'U'}, {U'\u00CE', 'I'}}};

// The PC byte of a code point a text in PC letters may hold; 0 for none.
char PcForm(char32_t codePoint) {
  for (const PlainCapital& capital : kPlainCapitals)
    if (capital.codePoint == codePoint) return capital.plain;
  const uint8_t pc = pc::unicodeToCp437(codePoint);
  // The code page also holds signs that a text may not contain, such as the degree sign;
  // IsPcTextByte turns those away.
  return IsPcTextByte(pc) ? static_cast<char>(pc) : '\0';
}

// Gathers the text of one verse. A break is only remembered when a tag is met and settled by the
// next Put, since the blank depends on the characters on both sides of the markup.
class PlainTextWriter {
 public:
  PlainTextWriter(int line, formats::Letters letters) : line_(line), letters_(letters) {}

  // Markup between two letters still separates two words ("God<note/>created").
  void Break() { breakPending_ = true; }

  void Put(std::string_view plain) {
    // Returning here leaves a pending break in force, so a dropped character between two words
    // does not join them.
    if (plain.empty()) return;
    // A blank is added only between two word characters: "God<note/>created" becomes "God
    // created", while "earth<note>x</note>." stays "earth."
    if (breakPending_ && !text_.empty() && IsWordCharacter(text_.back()) && IsWordCharacter(plain.front()))
      text_ += ' ';
    breakPending_ = false;
    text_ += plain;
  }

  // One UTF-8 sequence starting at `bytes`; returns its length.
  size_t PutUtf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // The caller sends bytes from 0x80 up, so a length of 1 means a continuation byte without a
    // lead. The size check keeps the loop below from reading past the end of a cut-off sequence.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || bytes.size() < length) throw InputError(line_, "the text is not valid UTF-8");
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For C3 A9 this gives 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
    char32_t codePoint = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(bytes[i]);
      if ((next & 0xC0) != 0x80) throw InputError(line_, "the text is not valid UTF-8");
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    for (const Replacement& replacement : kReplacements)
      if (replacement.codePoint == codePoint) {
        Put(replacement.plain);
        return length;
      }
    if (letters_ == formats::Letters::kPc) {
      if (const char pc = PcForm(codePoint); pc != '\0') {
        Put(std::string_view(&pc, 1));
        return length;
      }
    }
    throw InputError(line_, "the character U+" + Hex(codePoint) + " has no plain ASCII form");
  }

  std::string Take() { return std::move(text_); }

 private:
  static std::string Hex(char32_t codePoint) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    // Starts at the top digit: four digits up to U+FFFF, padded with zeros as in U+00E9, and six
    // above that.
    for (int shift = codePoint > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) digits += kDigits[(codePoint >> shift) & 0xF];
    return digits;
  }

  int line_;
  formats::Letters letters_;
  std::string text_;
  bool breakPending_ = false;
};

}  // namespace

std::string PlainVerseText(std::string_view osis, int line, formats::Letters letters) {
  PlainTextWriter writer(line, letters);
  int droppedDepth = 0;               // inside a dropped element
  std::string_view droppedDivision;   // inside a dropped milestone division
  size_t at = 0;
  while (at < osis.size()) {
    const char c = osis[at];
    if (c == '<') {
      const size_t end = osis.find('>', at);
      if (end == std::string_view::npos) throw InputError(line, "a tag is not closed");
      const Tag tag = ParseTag(osis.substr(at + 1, end - at - 1));
      at = end + 1;
      // Noted for dropped tags as well, so the words on both sides of a removed note stay apart.
      writer.Break();
      if (droppedDepth > 0) {
        // Inside a dropped element the names no longer matter; tags are only counted. In
        // "<note>a<rdg>b</rdg></note>" the depth goes 1, 2, 1, 0, and text is kept again after the
        // last tag. An empty tag opens nothing and leaves the depth alone.
        if (!tag.empty) droppedDepth += tag.closing ? -1 : 1;
      } else if (!tag.closing && !tag.empty && Contains(kDroppedElements, tag.name)) {
        droppedDepth = 1;
      } else if (tag.name == "div") {
        const std::string_view type = tag.Attribute("type");
        if (type == "book" && !tag.Attribute("eID").empty()) break;  // anything after the book's end is not verse text
        // A division is marked by two separate empty tags, so it cannot be counted as nesting: the
        // one with an sID starts the dropping and the one without ends it. Tags are still parsed
        // in between, or the end would never be seen.
        if (Contains(kDroppedDivisions, type))
          droppedDivision = tag.Attribute("sID").empty() ? std::string_view() : type;
      }
      continue;
    }
    if (droppedDepth > 0 || !droppedDivision.empty()) {
      ++at;
      continue;
    }
    if (c == '&') {
      const size_t end = osis.find(';', at);
      // Without a semicolon the name is empty and matches no entity, so both faults end in the
      // same error.
      const std::string_view name = osis.substr(at + 1, end == std::string_view::npos ? 0 : end - at - 1);
      const Entity* entity = nullptr;
      for (const Entity& candidate : kEntities)
        if (candidate.name == name) entity = &candidate;
      if (end == std::string_view::npos || entity == nullptr) throw InputError(line, "unknown character entity");
      writer.Put(std::string_view(&entity->plain, 1));
      at = end + 1;
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      at += writer.PutUtf8(osis.substr(at));
    } else {
      // CR and LF each become a blank, so a CR LF leaves two.
      writer.Put(std::string_view(c == '\n' || c == '\r' ? " " : &osis[at], 1));
      ++at;
    }
  }
  // Without this check, a note that never ends would silently swallow the rest of the verse. A
  // dropped division may still be open here.
  if (droppedDepth > 0) throw InputError(line, "an element is not closed");
  return writer.Take();
}

}  // namespace bookmaker
