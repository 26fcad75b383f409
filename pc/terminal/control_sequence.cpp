#include "control_sequence.h"

namespace pc::detail {
namespace {
// Longer than any sequence a terminal sends us: the rest is noise.
constexpr std::size_t kMaxSequence = 64;
// Terminal strings (a window title, a colour, a clipboard) are longer.
constexpr std::size_t kMaxString = 1 << 16;
using Status = DecodedInput::Status;
}  // namespace

DecodedInput::Status readControlSequence(std::string_view bytes, std::size_t start, ControlSequence& seq) {
  std::size_t i = start;
  if (i < bytes.size() && (bytes[i] == '<' || bytes[i] == '?' || bytes[i] == '>' || bytes[i] == '=')) {
    seq.prefix = bytes[i++];
  }
  int sub = 0;
  bool any = false;
  for (; i < bytes.size() && i < kMaxSequence; ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= '0' && b <= '9') {
      int& target = sub == 0 ? seq.params[static_cast<std::size_t>(seq.count)] : seq.second[static_cast<std::size_t>(seq.count)];
      if (sub <= 1 && target < 1000000) target = target * 10 + (b - '0');
      any = true;
    } else if (b == ':') {
      ++sub;
      any = true;
    } else if (b == ';') {
      if (seq.count < 3) ++seq.count;
      sub = 0;
      any = true;
    } else if (b == '$' && seq.prefix == 0) {
      seq.final = '$';  // rxvt's shifted keys end in '$'
      if (any) ++seq.count;
      seq.length = i + 1;
      return Status::kAccepted;
    } else if (b >= 0x20 && b <= 0x2F) {
      seq.intermediate = true;
    } else if (b >= 0x40 && b <= 0x7E) {
      if (any) ++seq.count;
      seq.final = static_cast<char>(b);
      seq.length = i + 1;
      return Status::kAccepted;
    } else if (b >= 0x3C && b <= 0x3F) {
      continue;  // a private marker inside: tolerated, meaningless to us
    } else {
      seq.length = i;  // a control byte breaks the sequence
      return Status::kIgnored;
    }
  }
  if (i >= kMaxSequence) {
    seq.length = i;
    return Status::kIgnored;
  }
  return Status::kNeedsMore;
}

DecodedInput::Status readStringSequence(std::string_view bytes, std::size_t start, bool noMoreComing,
                                        std::size_t& length) {
  constexpr char kEsc = 0x1B;
  constexpr char kBel = 0x07;
  for (std::size_t i = start; i < bytes.size(); ++i) {
    if (bytes[i] == kBel) {
      length = i + 1;
      return Status::kIgnored;
    }
    if (bytes[i] != kEsc) continue;
    if (i + 1 == bytes.size()) break;  // ST may be on its way
    // ESC \ ends the string; any other ESC begins what comes after it.
    length = bytes[i + 1] == '\\' ? i + 2 : i;
    return Status::kIgnored;
  }
  if (noMoreComing || bytes.size() >= kMaxString) {
    length = bytes.size();
    return Status::kIgnored;
  }
  return Status::kNeedsMore;
}

}  // namespace pc::detail
