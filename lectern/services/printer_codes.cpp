#include "printer_codes.h"

namespace lectern {
namespace {

struct HighlightSlot {
  uint8_t code;
  std::string_view hewlettPackard;
  std::string_view epson;
};

using namespace std::string_view_literals;

constexpr HighlightSlot kSlots[] = {
    {6, "\x1B(s5B"sv, "\x1B" "E"sv},         // bold on
    {5, "\x1B(s0B"sv, "\x1B" "F"sv},         // bold off
    {16, "\x1B(s1S"sv, "\x1B" "4"sv},        // italic on
    {17, "\x1B(s0S"sv, "\x1B" "5"sv},        // italic off
    {3, "\x1B&dD"sv, "\x1B-\x01"sv},         // underline on
    {4, "\x1B&d@"sv, "\x1B-\x00"sv},         // underline off
};

}  // namespace

std::optional<std::string_view> HighlightCommand(PrinterType type, uint8_t code) {
  for (const HighlightSlot& slot : kSlots) {
    if (slot.code == code) return type == PrinterType::kHewlettPackard ? slot.hewlettPackard : slot.epson;
  }
  return std::nullopt;
}

std::string PageLengthCommand(PrinterType type, int lines) {
  if (type == PrinterType::kHewlettPackard) return "\x1B&l" + std::to_string(lines) + "P";
  return std::string("\x1B" "C") + static_cast<char>(lines);
}

char AlternativeLineCharacter(char c) {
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

}  // namespace lectern
