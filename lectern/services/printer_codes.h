#pragma once
// What the manual's highlight codes and box characters become on a
// Hewlett-Packard laser printer (PCL), an Epson dot-matrix printer (ESC/P),
// or a plain text printer such as a print spooler's text queue (no codes at
// all, box characters in ASCII, other characters in UTF-8).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lectern {

enum class PrinterType { kHewlettPackard, kEpson, kPlainText };

// The printer command for a highlight code (3, 4, 5, 6, 16, 17), empty for
// plain text, or nullopt for any other character.
std::optional<std::string_view> HighlightCommand(PrinterType type, uint8_t code);

// Sets the lines per sheet (nothing for plain text).
std::string PageLengthCommand(PrinterType type, int lines);

// The plain ASCII stand-in for a box-drawing character, or the character itself.
char AlternativeLineCharacter(char c);

// A character as a plain text printer gets it: the stand-ins above, "+" for
// the other lines, corners and junctions, characters above 127 in UTF-8.
std::string PlainTextCharacter(char c);

}  // namespace lectern
