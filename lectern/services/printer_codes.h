#pragma once
// What the manual's highlight codes and box characters become on a
// Hewlett-Packard laser printer (PCL) or an Epson dot-matrix printer (ESC/P).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lectern {

enum class PrinterType { kHewlettPackard, kEpson };

// The printer command for a highlight code (3, 4, 5, 6, 16, 17), or nullopt
// for any other character.
std::optional<std::string_view> HighlightCommand(PrinterType type, uint8_t code);

// Sets the lines per sheet.
std::string PageLengthCommand(PrinterType type, int lines);

// The plain ASCII stand-in for a box-drawing character, or the character itself.
char AlternativeLineCharacter(char c);

}  // namespace lectern
