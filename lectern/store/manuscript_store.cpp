/*
 * Reads fields straight out of one byte vector, at the offsets given by the layout. Bytes enter
 * through FromBytes, which checks them first, so the accessors do little checking of their own.
 * Lines are found through the line table in the header, which gives offsets into the text block
 * behind it, and pack entries are counted back from the end of the bytes.
 */
#include "manuscript_store.h"

#include <algorithm>

#include "manuscript_layout.h"
#include "store_fields.h"

namespace lectern {

std::optional<ManuscriptStore> ManuscriptStore::FromBytes(std::vector<uint8_t> bytes, std::string* error) {
  if (auto problem = CheckStore(bytes)) {
    if (error) *error = *problem;
    return std::nullopt;
  }
  return ManuscriptStore(std::move(bytes));
}

std::string ManuscriptStore::title() const {
  return fields::String(bytes_, layout::kTitle, layout::kTitleField);
}

int ManuscriptStore::headingCount() const { return byte(layout::kHeadingCount); }

// Numbers start at 1: heading 2 lies at 35 + 41 = 76.
std::string ManuscriptStore::heading(int k) const {
  return fields::String(bytes_, layout::kHeadings + static_cast<std::size_t>(k - 1) * layout::kHeadingField,
                        layout::kHeadingField);
}

uint8_t ManuscriptStore::menuStyle() const { return byte(layout::kMenuStyle); }
int ManuscriptStore::sectionCount() const { return byte(layout::kSectionCount); }

std::string ManuscriptStore::sectionTitle(int i) const {
  return fields::String(bytes_,
                        layout::kSectionTitles + static_cast<std::size_t>(i - 1) * layout::kSectionTitleField,
                        layout::kSectionTitleField);
}

int ManuscriptStore::sectionStart(int i) const {
  return fields::Word(bytes_, layout::kSectionStarts + static_cast<std::size_t>(i - 1) * 2);
}

int ManuscriptStore::lineCount() const { return fields::Word(bytes_, layout::kLineCount); }

uint16_t ManuscriptStore::lineStart(int n) const {
  return fields::Word(bytes_, layout::kLineTable + static_cast<std::size_t>(n - 1) * 2);
}

bool ManuscriptStore::packing() const { return byte(layout::kPacking) != 0; }
int ManuscriptStore::infoCount() const { return byte(layout::kInfoCount); }

std::string ManuscriptStore::infoLine(int k) const {
  return fields::String(bytes_, layout::kInfoLines + static_cast<std::size_t>(k - 1) * layout::kInfoLineField,
                        layout::kInfoLineField);
}

uint8_t ManuscriptStore::outputPermission() const { return byte(layout::kOutputPermission); }

// What lies between header and pack table. Fewer bytes than those two take would make the unsigned
// length wrap.
std::span<const uint8_t> ManuscriptStore::textBlock() const {
  return std::span<const uint8_t>(bytes_).subspan(layout::kHeaderSize,
                                                  bytes_.size() - layout::kHeaderSize - layout::kPackTableSize);
}

// The end is searched for, not stored: the line runs to the next carriage return or, without one,
// to the end of the text block.
std::span<const uint8_t> ManuscriptStore::line(int n) const {
  if (n < 1 || n > lineCount()) return {};
  auto rest = textBlock().subspan(lineStart(n));
  auto end = std::find(rest.begin(), rest.end(), layout::code::kEndOfLine);
  return rest.first(static_cast<std::size_t>(end - rest.begin()));
}

// The code must be 127 to 254: code 130 is entry 3, 21 bytes into the table, while 255 would lie
// past the end. The length is cut to 6 so that the view stays within its entry. The view points
// into the store and must not outlive it.
std::string_view ManuscriptStore::packEntry(uint8_t code) const {
  std::size_t offset = bytes_.size() - layout::kPackTableSize +
                       static_cast<std::size_t>(code - layout::kFirstPackCode) * layout::kPackEntrySize;
  std::size_t length = std::min<std::size_t>(bytes_[offset], layout::kMaxPackEntry);
  return std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset + 1), length);
}

}  // namespace lectern
