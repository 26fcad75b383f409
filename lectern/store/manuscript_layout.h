#pragma once
// Where every field of a packed manual lives. A store is the header, then
// the text block, then the pack table; all numbers are little-endian and all
// strings carry a length byte in front.

#include <cstddef>
#include <cstdint>

namespace lectern::layout {

constexpr std::size_t kLeftMargin = 1;
constexpr std::size_t kColourScheme = 2;
constexpr std::size_t kTitle = 3;
constexpr std::size_t kTitleField = 31;
constexpr std::size_t kHeadingCount = 34;
constexpr std::size_t kHeadings = 35;
constexpr std::size_t kHeadingField = 41;
constexpr std::size_t kMenuStyle = 158;
constexpr std::size_t kSectionCount = 159;
constexpr std::size_t kSectionTitles = 160;
constexpr std::size_t kSectionTitleField = 41;
constexpr std::size_t kLineCount = 2470;
constexpr std::size_t kLineTable = 2472;
constexpr std::size_t kSectionStartCount = 36072;
constexpr std::size_t kSectionStarts = 36073;
constexpr std::size_t kPacking = 36353;
constexpr std::size_t kInfoCount = 36354;
constexpr std::size_t kInfoLines = 36355;
constexpr std::size_t kInfoLineField = 59;
constexpr std::size_t kOutputPermission = 36945;
constexpr std::size_t kHeaderSize = 36946;

constexpr int kMaxTitle = 30;
constexpr int kMaxHeadings = 3;
constexpr int kMaxHeading = 40;
constexpr int kMaxSections = 56;
constexpr int kMaxSectionTitle = 40;
constexpr int kMaxLines = 16800;
constexpr int kMaxInfoLines = 10;
constexpr int kMaxInfoLine = 58;
constexpr int kMaxDecodedLine = 255;

constexpr std::size_t kMaxTextBlock = 64512;

// Pack table: entry k stands for the byte 127 + k.
constexpr int kPackEntries = 128;
constexpr std::size_t kPackEntrySize = 7;
constexpr int kMaxPackEntry = 6;
constexpr std::size_t kPackTableSize = kPackEntries * kPackEntrySize;
constexpr uint8_t kFirstPackCode = 127;
constexpr uint8_t kLastPackCode = 254;

// Bytes with a meaning inside a stored line.
namespace code {
constexpr uint8_t kPictureNul = 0;
constexpr uint8_t kRawLine = 1;
constexpr uint8_t kUnderlineOn = 3;
constexpr uint8_t kUnderlineOff = 4;
constexpr uint8_t kBoldOff = 5;
constexpr uint8_t kBoldOn = 6;
constexpr uint8_t kTab = 9;
constexpr uint8_t kPageBreak = 12;
constexpr uint8_t kEndOfLine = 13;
constexpr uint8_t kItalicOn = 16;
constexpr uint8_t kItalicOff = 17;
constexpr uint8_t kPictureEsc = 27;
constexpr uint8_t kSectionMark = 126;
}  // namespace code

constexpr bool IsHighlightOn(uint8_t b) {
  return b == code::kBoldOn || b == code::kItalicOn || b == code::kUnderlineOn;
}
constexpr bool IsHighlightOff(uint8_t b) {
  return b == code::kBoldOff || b == code::kItalicOff || b == code::kUnderlineOff;
}
constexpr bool IsHighlightCode(uint8_t b) { return IsHighlightOn(b) || IsHighlightOff(b); }
constexpr bool IsPackCode(uint8_t b) { return b >= kFirstPackCode && b <= kLastPackCode; }

}  // namespace lectern::layout
