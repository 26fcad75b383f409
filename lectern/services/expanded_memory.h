#pragma once
// Expanded memory (LIM EMS) as the swap start uses it: pages of 16384 bytes
// under a handle, seen one at a time through physical page 0 of the page
// frame.

#include <cstdint>
#include <optional>
#include <span>

namespace lectern {

class ExpandedMemory {
 public:
  static constexpr std::size_t kPageBytes = 16384;

  virtual ~ExpandedMemory() = default;

  // Is a driver there (the device "EMMXXXX0")?
  virtual bool driverPresent() = 0;
  // A handle for count pages, or nullopt when too few are free.
  virtual std::optional<uint16_t> allocatePages(int count) = 0;
  // The segment of the page frame; 0 when there is none.
  virtual uint16_t pageFrame() = 0;
  virtual bool saveMapping(uint16_t handle) = 0;
  virtual bool restoreMapping(uint16_t handle) = 0;
  // Shows logical page of handle in physical page 0.
  virtual bool mapPage(uint16_t handle, int logicalPage) = 0;
  virtual std::span<uint8_t, kPageBytes> physicalPage0() = 0;
  virtual void freePages(uint16_t handle) = 0;
};

// This machine's: there is no expanded memory driver.
ExpandedMemory& MachineExpandedMemory();

}  // namespace lectern
