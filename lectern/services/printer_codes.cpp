#include "printer_codes.h"

#include "pc/cp437.h"

namespace lectern {
namespace {

struct HighlightSlot {
  uint8_t code;
  std::string_view hewlettPackard;
  // A view carries its length, which underline off needs: its last byte is zero and would end a C
  // string early.
  std::string_view epson;
};

using namespace std::string_view_literals;

// ESC is written \033: a hexadecimal escape would swallow a letter after it.
constexpr HighlightSlot kSlots[] = {
    {6, "\033(s5B"sv, "\033E"sv},      // bold on
    {5, "\033(s0B"sv, "\033F"sv},      // bold off
    {16, "\033(s1S"sv, "\0334"sv},     // italic on
    {17, "\033(s0S"sv, "\0335"sv},     // italic off
    {3, "\033&dD"sv, "\033-\001"sv},   // underline on
    {4, "\033&d@"sv, "\033-\000"sv},   // underline off
};

}  // namespace

std::optional<std::string_view> HighlightCommand(PrinterType type, uint8_t code) {
  for (const HighlightSlot& slot : kSlots) {
    if (slot.code != code) continue;
    switch (type) {
      case PrinterType::kHewlettPackard: return slot.hewlettPackard;
      case PrinterType::kEpson: return slot.epson;
      case PrinterType::kPlainText: return std::string_view();
    }
  }
  return std::nullopt;
}

std::string PageLengthCommand(PrinterType type, int lines) {
  switch (type) {
    case PrinterType::kHewlettPackard: return "\033&l" + std::to_string(lines) + "P";
    // The count goes out as one raw byte, not as digits: 66 lines become the character B, so lines
    // must fit in a byte.
    case PrinterType::kEpson: return std::string("\033C") + static_cast<char>(lines);
    case PrinterType::kPlainText: break;
  }
  return "";
}

char AlternativeLineCharacter(char c) {
  // Where char is signed, 179 would arrive as a negative number and match no case without the
  // cast.
  switch (static_cast<uint8_t>(c)) {
    case 179: case 186:
      return '|';
    case 196: case 205:
      return '-';
    case 180: case 185: case 187: case 188: case 191: case 192: case 195:
    case 197: case 200: case 201: case 204: case 206: case 217: case 218:
      return '+';
    default:
      return c;
  }
}

std::string PlainTextCharacter(char c) {
  c = AlternativeLineCharacter(c);
  auto code = static_cast<uint8_t>(c);
  constexpr uint8_t kFirstLine = 179;  // the code page's lines and corners
  constexpr uint8_t kLastLine = 218;
  if (code >= kFirstLine && code <= kLastLine) return "+";
  if (code < 128) return std::string(1, c);
  return pc::cp437ToUtf8(code);
}

}  // namespace lectern
