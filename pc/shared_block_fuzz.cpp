// A shared machine block as another process may leave it, and changes that
// writer makes while this program uses the block: attached or refused, and
// no use of it reaches outside the block or the screen.
//
// Input: the block's first bytes (the rest is a valid block), then
// (offset, byte) pairs, one poked into the block before each use.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "keyboard.h"
#include "mouse.h"
#include "snapshot.h"
#include "state.h"
#include "video.h"

namespace {

using pc::detail::SharedState;

SharedState validBlock() {
  SharedState block{};
  block.magic = SharedState::kMagic;
  block.version = SharedState::kVersion;
  block.size = sizeof(SharedState);
  block.rows = 25;
  block.availableRows = 25;
  return block;
}

void use(int step) {
  switch (step % 5) {
    case 0:
      if (!pc::keyboard().empty()) pc::keyboard().read();
      break;
    case 1:
      pc::keyboard().push(pc::Key{'x', 0x2D});
      break;
    case 2:
      pc::video().put(pc::mouse().column(), pc::mouse().row(), 'm', 0x07);
      break;
    case 3:
      pc::video().scrollUp(1, 1, pc::Video::kColumns, pc::video().rows(), 1, 0x07);
      break;
    default: {
      const SharedState& s = pc::detail::state();
      volatile char last = s.heldTextLength() > 0 ? s.consoleText[s.heldTextLength() - 1] : 0;
      (void)last;
      (void)pc::keyboard().peek();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::size_t head = size < 2 ? 0 : std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
  SharedState image = validBlock();
  if (size >= 2) std::memcpy(&image, data + 2, std::min(head, sizeof image));

  // One block, written afresh and attached again for every input; the
  // mapping of the input before is let go once the new one is attached.
  static const int fd = memfd_create("fuzz-machine", MFD_CLOEXEC);
  static SharedState* mapped = nullptr;
  if (fd < 0 || pwrite(fd, &image, sizeof image, 0) != static_cast<ssize_t>(sizeof image)) return 0;
  const char* reason = nullptr;
  if (!pc::detail::attachState(std::to_string(fd).c_str(), &reason)) return 0;
  if (mapped != nullptr) munmap(mapped, sizeof(SharedState));
  mapped = &pc::detail::state();

  auto* block = reinterpret_cast<uint8_t*>(mapped);
  int step = 0;
  for (std::size_t at = 2 + head; at + 2 < size; at += 3, ++step) {
    const std::size_t offset = static_cast<std::size_t>(data[at] | (data[at + 1] << 8)) * 7 % sizeof(SharedState);
    block[offset] = data[at + 2];  // the other writer
    use(step);
  }
  (void)pc::detail::snapshotText(true, false);  // reads every row the block claims
  return 0;
}
