/*
 * Expands the stored bytes of one line into text of at most kMaxDecodedLine characters. The first
 * byte picks the path: a picture byte hands the rest to the run reader, a raw-line byte in a
 * packed store turns pack codes off, and other lines are expanded byte by byte.
 */
#include "line_decoder.h"

#include "manuscript_layout.h"
#include "picture_runs.h"

namespace lectern {
namespace {

using namespace layout;

// The text must not exceed the limit already, or the unsigned room would wrap.
void Append(std::string& text, std::string_view more) {
  std::size_t room = kMaxDecodedLine - text.size();
  text.append(more.substr(0, room));
}

void AppendCopies(std::string& text, std::size_t count, char c) {
  text.append(std::min(count, kMaxDecodedLine - text.size()), c);
}

std::string DecodePicture(std::span<const uint8_t> runs, bool escForm) {
  std::string text;
  PictureRunReader reader(runs, escForm);
  while (auto run = reader.next()) {
    char c = run->character < 32 ? ' ' : static_cast<char>(run->character);
    AppendCopies(text, run->count, c);
  }
  return text;
}

}  // namespace

std::string DecodeLine(const ManuscriptStore& store, int n, bool keepCodes) {
  auto bytes = store.line(n);
  if (bytes.empty()) return {};
  if (bytes[0] == code::kPictureEsc || bytes[0] == code::kPictureNul) {
    return DecodePicture(bytes.subspan(1), bytes[0] == code::kPictureEsc);
  }
  // Without packing, a leading 1 is no marker and stays in the text.
  bool raw = store.packing() && bytes[0] == code::kRawLine;
  if (raw) bytes = bytes.subspan(1);
  std::string text;
  for (uint8_t b : bytes) {
    if (text.size() >= kMaxDecodedLine) break;
    if (b == code::kTab) {
      // A tab is eight blanks wherever it stands, not a move to the next stop.
      AppendCopies(text, 8, ' ');
    } else if (IsPackCode(b) && store.packing() && !raw) {
      Append(text, store.packEntry(b));
    } else if (!IsHighlightCode(b) || keepCodes) {
      // Pack codes of raw lines and unpacked stores also end up here, unchanged.
      text.push_back(static_cast<char>(b));
    }
  }
  return text;
}

bool IsPictureLine(const ManuscriptStore& store, int n) {
  auto bytes = store.line(n);
  return !bytes.empty() && (bytes[0] == code::kPictureEsc || bytes[0] == code::kPictureNul);
}

bool IsRawLine(const ManuscriptStore& store, int n) {
  auto bytes = store.line(n);
  return store.packing() && !bytes.empty() && bytes[0] == code::kRawLine;
}

bool IsScreenOnlyLine(const ManuscriptStore& store, int n) {
  return DecodeLine(store, n, false).starts_with("-C-");
}

bool IsLinkLine(const ManuscriptStore& store, int n) {
  return DecodeLine(store, n, false).starts_with("[X");
}

}  // namespace lectern
