#include "pack_table.h"

#include <algorithm>
#include <unordered_map>

#include "lectern/store/manuscript_layout.h"

namespace manupack {
namespace {

using namespace lectern::layout;

// A piece of a line while packing: a character, a chosen entry, or a byte
// that must stay as it is (codes, the hidden prefix of a line).
struct Token {
  std::string text;
  int entry = -1;
  bool fixed = false;
};
using TokenLine = std::vector<Token>;

bool Packable(uint8_t b) { return b >= 32 && b < code::kSectionMark; }

// Bytes at the start of a line the viewer looks at before unpacking.
std::size_t HiddenPrefix(const Bytes& bytes) {
  auto starts = [&](std::string_view s) {
    return bytes.size() >= s.size() && std::equal(s.begin(), s.end(), bytes.begin());
  };
  if (starts("-C-")) return 3;
  if (starts("[X")) {
    auto close = std::find(bytes.begin(), bytes.end(), ']');
    return static_cast<std::size_t>(close - bytes.begin()) + (close == bytes.end() ? 0 : 1);
  }
  return 0;
}

TokenLine Tokens(const Bytes& bytes) {
  TokenLine tokens;
  std::size_t prefix = HiddenPrefix(bytes);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    tokens.push_back(Token{std::string(1, static_cast<char>(bytes[i])), -1, i < prefix || !Packable(bytes[i])});
  }
  return tokens;
}

// Bytes saved by each candidate: for every place it could go, the tokens it
// would merge, less one.
std::unordered_map<std::string, long> Savings(const std::vector<TokenLine>& lines) {
  std::unordered_map<std::string, long> savings;
  for (const auto& tokens : lines) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (tokens[i].fixed) continue;
      std::string text = tokens[i].text;
      for (std::size_t j = i + 1; j < tokens.size() && !tokens[j].fixed; ++j) {
        text += tokens[j].text;
        if (text.size() > static_cast<std::size_t>(kMaxPackEntry)) break;
        savings[text] += static_cast<long>(j - i);
      }
    }
  }
  return savings;
}

// Replaces every run of whole tokens that spells entry, left to right.
void Apply(std::vector<TokenLine>& lines, const std::string& entry, int index) {
  for (auto& tokens : lines) {
    TokenLine packed;
    for (std::size_t i = 0; i < tokens.size();) {
      std::string text;
      std::size_t j = i;
      while (j < tokens.size() && !tokens[j].fixed && text.size() < entry.size()) text += tokens[j++].text;
      if (j > i + 1 && text == entry) {
        packed.push_back(Token{entry, index, false});
        i = j;
      } else {
        packed.push_back(tokens[i++]);
      }
    }
    tokens = std::move(packed);
  }
}

std::string BestCandidate(const std::vector<TokenLine>& lines) {
  std::string best;
  long bestSaving = 0;
  for (const auto& [text, saving] : Savings(lines)) {
    if (saving > bestSaving || (saving == bestSaving && text < best)) {
      best = text;
      bestSaving = saving;
    }
  }
  return best;
}

Bytes Encode(const TokenLine& tokens) {
  Bytes bytes;
  for (const Token& t : tokens) {
    bytes.push_back(t.entry >= 0 ? static_cast<uint8_t>(kFirstPackCode + t.entry) : static_cast<uint8_t>(t.text[0]));
  }
  return bytes;
}

bool NeedsRaw(const Bytes& bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b >= kFirstPackCode; });
}

}  // namespace

PackedLines PackLines(const ManualSource& manual) {
  PackedLines out;
  if (!manual.packing) {
    for (const auto& line : manual.lines) out.lines.push_back(line.bytes);
    out.table.assign(kPackEntries, " ");
    return out;
  }
  // Only ordinary lines without characters above 126 take part in packing.
  std::vector<TokenLine> packable;
  std::vector<std::size_t> packableIndex;
  for (std::size_t n = 0; n < manual.lines.size(); ++n) {
    const auto& line = manual.lines[n];
    if (line.picture || NeedsRaw(line.bytes)) continue;
    packable.push_back(Tokens(line.bytes));
    packableIndex.push_back(n);
  }
  for (const auto& entry : manual.forcedPackEntries) {
    Apply(packable, entry, static_cast<int>(out.table.size()));
    out.table.push_back(entry);
  }
  while (out.table.size() < static_cast<std::size_t>(kPackEntries)) {
    std::string best = BestCandidate(packable);
    if (best.empty()) break;
    Apply(packable, best, static_cast<int>(out.table.size()));
    out.table.push_back(best);
  }
  // Unused entries still need a valid length.
  out.table.resize(kPackEntries, " ");

  for (const auto& line : manual.lines) {
    Bytes bytes = line.bytes;
    if (!line.picture && NeedsRaw(bytes)) bytes.insert(bytes.begin(), code::kRawLine);
    out.lines.push_back(std::move(bytes));
  }
  for (std::size_t k = 0; k < packable.size(); ++k) out.lines[packableIndex[k]] = Encode(packable[k]);
  return out;
}

}  // namespace manupack
