/*
 * Stands in for expanded memory on a machine that has none: requests are refused, and callers
 * share a single object.
 */
#include "expanded_memory.h"

namespace lectern {
namespace {

// Without a driver nothing is ever allocated, so nothing can be mapped.
class NoExpandedMemory final : public ExpandedMemory {
 public:
  bool driverPresent() override { return false; }
  std::optional<uint16_t> allocatePages(int) override { return std::nullopt; }
  uint16_t pageFrame() override { return 0; }
  bool saveMapping(uint16_t) override { return false; }
  bool restoreMapping(uint16_t) override { return false; }
  bool mapPage(uint16_t, int) override { return false; }
  // The return type demands a full page, so a zeroed buffer backs it; what is written there
  // reaches no handle's page.
  std::span<uint8_t, kPageBytes> physicalPage0() override { return std::span<uint8_t, kPageBytes>(frame_, kPageBytes); }
  void freePages(uint16_t) override {}

 private:
  uint8_t frame_[kPageBytes] = {};
};

}  // namespace

ExpandedMemory& MachineExpandedMemory() {
  // Built on the first call and kept until the program ends.
  static NoExpandedMemory none;
  return none;
}

}  // namespace lectern
