/*
 * Decides whether a block of bytes can serve as a store, answering with the first problem found as
 * a sentence, or nullopt when there is none. CheckStore tests the total size first, because the
 * header fields and tables are read at fixed offsets. The line count, header strings, section
 * starts, pack table and text lines follow in that order. Later checks lean on earlier ones: the
 * section count is bounded before its starts are walked, and pack entry lengths are checked before
 * they are added into line widths.
 */
#include <algorithm>
#include <string>

#include "manuscript_layout.h"
#include "manuscript_store.h"
#include "picture_runs.h"
#include "store_fields.h"

namespace lectern {
namespace {

using namespace layout;
using Bytes = std::span<const uint8_t>;

std::string Number(std::size_t n) { return std::to_string(n); }

// The byte at offset is the string's length, and a length equal to the limit still passes.
std::optional<std::string> CheckString(Bytes bytes, std::size_t offset, int limit, const std::string& what) {
  if (bytes[offset] > limit) {
    return what + " is " + Number(bytes[offset]) + " characters long (at most " + Number(limit) + ")";
  }
  return std::nullopt;
}

std::optional<std::string> CheckHeaderStrings(Bytes bytes) {
  if (auto e = CheckString(bytes, kTitle, kMaxTitle, "the title")) return e;
  if (bytes[kHeadingCount] > kMaxHeadings) return "the heading count " + Number(bytes[kHeadingCount]) + " is above 3";
  // The heading fields are checked up to the maximum whatever the count says, while section titles
  // and info lines are checked only up to their counts.
  for (int k = 0; k < kMaxHeadings; ++k) {
    if (auto e = CheckString(bytes, kHeadings + k * kHeadingField, kMaxHeading, "heading " + Number(k + 1))) return e;
  }
  // This bound has to come before the loop, which would otherwise walk past the title fields.
  if (bytes[kSectionCount] > kMaxSections) {
    return "the section count " + Number(bytes[kSectionCount]) + " is above 56";
  }
  for (int i = 0; i < bytes[kSectionCount]; ++i) {
    auto offset = kSectionTitles + i * kSectionTitleField;
    if (auto e = CheckString(bytes, offset, kMaxSectionTitle, "section title " + Number(i + 1))) return e;
  }
  if (bytes[kInfoCount] > kMaxInfoLines) return "the info line count " + Number(bytes[kInfoCount]) + " is above 10";
  for (int k = 0; k < bytes[kInfoCount]; ++k) {
    if (auto e = CheckString(bytes, kInfoLines + k * kInfoLineField, kMaxInfoLine, "info line " + Number(k + 1))) {
      return e;
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckSections(Bytes bytes, int lines) {
  int sections = bytes[kSectionCount];
  if (bytes[kSectionStartCount] != sections) {
    return "the section start table holds " + Number(bytes[kSectionStartCount]) + " entries for " +
           Number(sections) + " sections";
  }
  int previous = 0;
  for (int i = 0; i < sections; ++i) {
    int start = fields::Word(bytes, kSectionStarts + static_cast<std::size_t>(i) * 2);
    if (start <= previous || start > lines) {
      return "section " + Number(i + 1) + " starts at line " + Number(start) +
             " (the starts must rise and stay within the " + Number(lines) + " lines)";
    }
    previous = start;
  }
  return std::nullopt;
}

std::optional<std::string> CheckPackTable(Bytes table) {
  for (int k = 0; k < kPackEntries; ++k) {
    uint8_t length = table[k * kPackEntrySize];
    if (length < 1 || length > kMaxPackEntry) {
      // The message names the entry by the code that selects it in a line, not by its index in the
      // table.
      return "pack table entry " + Number(k + kFirstPackCode) + " has the length " + Number(length);
    }
  }
  return std::nullopt;
}

// The width of the line's decoded text, or nullopt when a picture run is broken.
std::optional<std::size_t> DecodedLength(Bytes line, bool packing, Bytes packTable) {
  // The marker byte picks the form of the runs and is not part of them, hence subspan(1).
  if (!line.empty() && (line[0] == code::kPictureEsc || line[0] == code::kPictureNul)) {
    PictureRunReader reader(line.subspan(1), line[0] == code::kPictureEsc);
    std::size_t length = 0;
    while (auto run = reader.next()) length += run->count;
    if (reader.broken()) return std::nullopt;
    return length;
  }
  // The raw marker counts only while packing is on; it adds no width itself, and the line's pack
  // codes then count as single characters.
  bool raw = packing && !line.empty() && line[0] == code::kRawLine;
  std::size_t length = 0;
  // With a pack entry of three characters, the bytes '<', 127, '>' add up to 1 + 3 + 1 = 5.
  for (std::size_t i = raw ? 1 : 0; i < line.size(); ++i) {
    uint8_t b = line[i];
    // A tab adds a flat 8, whatever column it falls on.
    if (b == code::kTab) length += 8;
    else if (IsPackCode(b) && packing && !raw) length += packTable[(b - kFirstPackCode) * kPackEntrySize];
    else if (!IsHighlightCode(b)) length += 1;
  }
  return length;
}

std::optional<std::string> CheckLines(Bytes bytes, Bytes text, Bytes packTable) {
  int lines = fields::Word(bytes, kLineCount);
  bool packing = bytes[kPacking] != 0;
  for (int n = 1; n <= lines; ++n) {
    std::size_t start = fields::Word(bytes, kLineTable + static_cast<std::size_t>(n - 1) * 2);
    // Line starts are offsets into the text block, not into the whole store. A start equal to the
    // block's size leaves no byte for the carriage return, so it fails too.
    if (start >= text.size()) {
      return "line " + Number(n) + " starts at " + Number(start) + ", beyond the text block of " +
             Number(text.size()) + " bytes";
    }
    auto rest = text.subspan(start);
    auto end = std::find(rest.begin(), rest.end(), code::kEndOfLine);
    if (end == rest.end()) return "line " + Number(n) + " has no carriage return before the end of the text block";
    auto length = DecodedLength(rest.first(static_cast<std::size_t>(end - rest.begin())), packing, packTable);
    if (!length) return "line " + Number(n) + " is a picture line with a broken run";
    if (*length > static_cast<std::size_t>(kMaxDecodedLine)) {
      return "line " + Number(n) + " decodes to " + Number(*length) + " characters (at most 255)";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckStore(Bytes bytes) {
  // The 1 is the smallest text block: a single empty line, which is just its carriage return.
  std::size_t least = kHeaderSize + 1 + kPackTableSize;
  std::size_t most = kHeaderSize + kMaxTextBlock + kPackTableSize;
  if (bytes.size() < least || bytes.size() > most) {
    return "a store holds " + Number(least) + " to " + Number(most) + " bytes, not " + Number(bytes.size());
  }
  // The text block has no length field here; it is whatever lies between the header and the pack
  // table at the end.
  Bytes text = bytes.subspan(kHeaderSize, bytes.size() - kHeaderSize - kPackTableSize);
  Bytes packTable = bytes.last(kPackTableSize);
  int lines = fields::Word(bytes, kLineCount);
  if (lines < 1 || lines > kMaxLines) return "the line count " + Number(lines) + " is outside 1 to 16800";
  if (auto e = CheckHeaderStrings(bytes)) return e;
  if (auto e = CheckSections(bytes, lines)) return e;
  // Without packing the table is never consulted for line widths, so its contents do not matter.
  if (bytes[kPacking] != 0) {
    if (auto e = CheckPackTable(packTable)) return e;
  }
  return CheckLines(bytes, text, packTable);
}

}  // namespace lectern
