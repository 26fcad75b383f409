// Mouse reports of the terminal.
#include "decoder_parts.h"

namespace pc::detail::decoder {
namespace {

// code: the button byte of a report (bits 0-1 the button, 3 none; 32
// motion; 64 the wheel); released: the report says the button went up.
DecodedInput mouseInput(std::size_t length, int code, int column, int row, bool released) {
  DecodedInput d;
  d.status = Status::kAccepted;
  d.length = length;
  d.isMouse = true;
  d.mouse.column = column;
  d.mouse.row = row;
  bool motion = code & 32;
  bool wheel = code & 64;
  if (wheel && !motion && !released) d.mouse.wheel = (code & 1) ? 1 : -1;
  if (!released && !motion && !wheel && (code & 3) != 3) {
    d.mouse.button = code & 3;
    d.mouse.press = true;
  }
  return d;
}

}  // namespace

DecodedInput sgrMouse(const ControlSequence& seq) {
  if (seq.count < 3) return ignored(seq.length);
  return mouseInput(seq.length, seq.params[0], seq.params[1], seq.params[2], seq.final == 'm');
}

// The older report: CSI M and three bytes, each 32 more than its value.
DecodedInput legacyMouse(std::string_view bytes, bool noMoreComing) {
  constexpr std::size_t kLength = 6;
  if (bytes.size() < kLength) return noMoreComing ? ignored(bytes.size()) : needsMore();
  auto value = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) - 32; };
  return mouseInput(kLength, value(3), value(4), value(5), false);
}

}  // namespace pc::detail::decoder
