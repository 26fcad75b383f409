#pragma once
// The manual source read into its parts: header settings and the manual's
// lines as bytes (code page 437 with the line codes), each with the source
// line it came from.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace manupack {

using Bytes = std::vector<uint8_t>;

struct ManualLine {
  Bytes bytes;         // without the carriage return; a picture line with its marker
  int sourceLine = 0;  // for messages
  bool picture = false;
};

struct Section {
  std::string title;
  int startLine = 0;  // manual line number, 1-based
};

struct ManualSource {
  std::string title;
  std::vector<std::string> headings;
  int menuStyle = 1;
  int colourScheme = 0;
  int leftMargin = 0;
  int outputPermission = 3;
  bool packing = true;
  std::vector<std::string> infoLines;
  std::vector<std::string> forcedPackEntries;
  std::vector<Section> sections;
  std::vector<ManualLine> lines;
};

// A fault in the source, named by its line.
struct SourceError {
  int line = 0;  // 0 when it concerns the whole manual
  std::string message;
};

// Reads the source; false with *error set at the first fault.
bool ReadManualSource(std::string_view text, ManualSource* manual, SourceError* error);

}  // namespace manupack
