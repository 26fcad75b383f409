/*
 * Builds the whole store in memory: a zeroed header filled in by offset, then the text block, then
 * the pack table. The header's line table ties the parts together, giving for each line its place
 * in the text block. WriteStore indexes packed.lines and manual.lines with the same number, so
 * both must hold the same lines in the same order. *store is assigned only at the end and stays
 * untouched on failure.
 */
#include "store_writer.h"

#include <map>

#include "lectern/store/manuscript_layout.h"

namespace manupack {
namespace {

using namespace lectern::layout;

// Writes at offsets from the start of the store. Nothing is range checked, so values must already
// fit their fields.
class HeaderWriter {
 public:
  explicit HeaderWriter(std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  void byte(std::size_t offset, int value) { bytes_[offset] = static_cast<uint8_t>(value); }
  // Low byte first: 0x1234 is stored as 0x34, 0x12.
  void word(std::size_t offset, int value) {
    bytes_[offset] = static_cast<uint8_t>(value & 0xFF);
    bytes_[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
  }
  // A length byte, then the characters; the rest of the field keeps the zeros the header began
  // with.
  void string(std::size_t offset, const std::string& text) {
    byte(offset, static_cast<int>(text.size()));
    std::copy(text.begin(), text.end(), bytes_.begin() + static_cast<long>(offset) + 1);
  }

 private:
  std::vector<uint8_t>& bytes_;
};

void WriteHeader(const ManualSource& manual, HeaderWriter& header) {
  header.byte(kLeftMargin, manual.leftMargin);
  header.byte(kColourScheme, manual.colourScheme);
  header.string(kTitle, manual.title);
  header.byte(kHeadingCount, static_cast<int>(manual.headings.size()));
  for (std::size_t k = 0; k < manual.headings.size(); ++k) header.string(kHeadings + k * kHeadingField, manual.headings[k]);
  header.byte(kMenuStyle, manual.menuStyle);
  header.byte(kSectionCount, static_cast<int>(manual.sections.size()));
  header.byte(kSectionStartCount, static_cast<int>(manual.sections.size()));
  for (std::size_t i = 0; i < manual.sections.size(); ++i) {
    header.string(kSectionTitles + i * kSectionTitleField, manual.sections[i].title);
    header.word(kSectionStarts + i * 2, manual.sections[i].startLine);
  }
  header.word(kLineCount, static_cast<int>(manual.lines.size()));
  header.byte(kPacking, manual.packing ? 1 : 0);
  header.byte(kInfoCount, static_cast<int>(manual.infoLines.size()));
  for (std::size_t k = 0; k < manual.infoLines.size(); ++k) {
    header.string(kInfoLines + k * kInfoLineField, manual.infoLines[k]);
  }
  header.byte(kOutputPermission, manual.outputPermission);
}

}  // namespace

bool WriteStore(const ManualSource& manual, const PackedLines& packed, std::vector<uint8_t>* store,
                SourceError* error) {
  std::vector<uint8_t> bytes(kHeaderSize, 0);
  HeaderWriter header(bytes);
  WriteHeader(manual, header);
  // Lines that come out the same (empty lines above all) are stored once.
  std::map<Bytes, std::size_t> stored;
  Bytes text;
  for (std::size_t n = 0; n < packed.lines.size(); ++n) {
    const Bytes& line = packed.lines[n];
    // A new line gets the present end of the text as its place, a repeated one the place it
    // already has. The lines "", "AB", "" get places 0, 1, 0.
    auto [place, isNew] = stored.try_emplace(line, text.size());
    if (isNew) {
      text.insert(text.end(), line.begin(), line.end());
      text.push_back(code::kEndOfLine);
    }
    // Tested after the line is added, so the error names the source line that crossed the limit.
    // The place must also fit the two bytes of its table word.
    if (place->second > 0xFFFF || text.size() > kMaxTextBlock) {
      error->line = manual.lines[n].sourceLine;
      error->message = "the packed text outgrows its 64512 bytes here";
      return false;
    }
    // Places count from the start of the text block, not of the store.
    header.word(kLineTable + n * 2, static_cast<int>(place->second));
  }
  bytes.insert(bytes.end(), text.begin(), text.end());
  for (const std::string& entry : packed.table) {
    bytes.push_back(static_cast<uint8_t>(entry.size()));
    bytes.insert(bytes.end(), entry.begin(), entry.end());
    // Zeros fill each entry to kPackEntrySize bytes. The entry may have at most kPackEntrySize - 1
    // characters, or this unsigned count would wrap.
    bytes.insert(bytes.end(), kPackEntrySize - 1 - entry.size(), 0);
  }
  *store = std::move(bytes);
  return true;
}

}  // namespace manupack
