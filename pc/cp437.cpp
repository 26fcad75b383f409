/*
 * Converts between PC character codes, Unicode code points and UTF-8. Two tables and a few direct
 * cases define the mapping in cp437ToUnicode, and both the UTF-8 table and the reverse map are
 * built from that function on first use, so a change to the mapping reaches both directions. Text
 * for the screen goes through decodeUtf8, then typedCp437, and comes out as one byte per
 * character.
 */
#include "cp437.h"

#include <array>
#include <unordered_map>

namespace pc {
namespace {

constexpr std::array<char32_t, 32> kLow = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by code minus 128, so the order is the mapping: 0x82 takes entry 2, U+00E9.
constexpr std::array<char32_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Three bytes are the most needed, as no table entry goes above U+FFFF. U+2551 becomes E2 95 91.
std::string utf8(char32_t u) {
  std::string s;
  if (u < 0x80) {
    s += static_cast<char>(u);
  } else if (u < 0x800) {
    s += static_cast<char>(0xC0 | (u >> 6));
    s += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (u >> 12));
    s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (u & 0x3F));
  }
  return s;
}

}  // namespace

char32_t cp437ToUnicode(uint8_t c) {
  if (c < 32) return kLow[c];
  if (c == 127) return 0x2302;
  if (c < 128) return c;
  return kHigh[c - 128];
}

const std::string& cp437ToUtf8(uint8_t c) {
  // Built once and kept until the program ends, so the returned reference stays valid.
  static const auto table = [] {
    std::array<std::string, 256> t;
    for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = utf8(cp437ToUnicode(static_cast<uint8_t>(i)));
    return t;
  }();
  return table[c];
}

uint8_t unicodeToCp437(char32_t u) {
  static const auto reverse = [] {
    std::unordered_map<char32_t, uint8_t> m;
    // Code 0 is left out: it also maps to U+0020 and, stored last, would make a space come back as
    // 0, the answer for "no PC character".
    for (int i = 255; i >= 1; --i) m[cp437ToUnicode(static_cast<uint8_t>(i))] = static_cast<uint8_t>(i);
    return m;
  }();
  auto it = reverse.find(u);
  return it == reverse.end() ? 0 : it->second;
}

uint8_t typedCp437(char32_t u) {
  // Only capitals without a code of their own are listed; É, for one, is found at 0x90 by the
  // default case.
  switch (u) {
    case U'\u00C1': return 0xA0;  // Á as á
    case U'\u00CD': return 0xA1;  // Í as í
    case U'\u00D3': return 0xA2;  // Ó as ó
    case U'\u00DA': return 0xA3;  // Ú as ú
    case U'\u00CE': return 0x8C;  // Î as î
    default: return unicodeToCp437(u);
  }
}

std::string utf8ToScreenText(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t u = 0;
    const std::size_t length = decodeUtf8(utf8, i, u);
    if (length == 0) {
      out += '?';
      // Moves on by a single byte, so decoding can pick up again at the next good character. A
      // sequence cut short after E2 82 gives two question marks.
      ++i;
      continue;
    }
    i += length;
    // Tested on the code point, before mapping: a raw 127 becomes a blank, while U+2302 passes on
    // and becomes byte 127, the house.
    if (u < 32 || u == 127) {
      out += ' ';
    } else if (u < 127) {
      out += static_cast<char>(u);
    } else {
      uint8_t pc = typedCp437(u);
      out += pc != 0 ? static_cast<char>(pc) : '?';
    }
  }
  return out;
}

uint8_t cp437Upper(uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 32);
  // Small letter, capital: ç Ç, ü Ü, é É, ä Ä, å Å, æ Æ, ö Ö, ñ Ñ.
  static constexpr uint8_t kPairs[][2] = {{0x87, 0x80}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E},
                                          {0x86, 0x8F}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5}};
  // Letters without a pair, such as 0xA0 (á), fall through and are returned as they are.
  for (const auto& pair : kPairs) {
    if (c == pair[0]) return pair[1];
  }
  return c;
}

// The position must lie inside text, as the lead byte is read before any length check. code is
// written only on success.
std::size_t decodeUtf8(std::string_view text, std::size_t at, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte's top bits give the length: 0xE2 >> 4 is 14, so 3. A continuation byte such as
  // 0x82 fits no pattern and gives 0.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  // The shifted mask strips the length bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t u = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    u = (u << 6) | (next & 0x3F);
  }
  // The smallest code point each length may carry, indexed by length. C0 AF decodes to 0x2F, below
  // 0x80, and is refused as overlong.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (u < kSmallest[length] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return 0;
  code = u;
  return length;
}

}  // namespace pc
