#pragma once
// The part of the viewer's memory that leaves while another program runs.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "lectern/store/manuscript_store.h"

namespace lectern {

class SwapImage {
 public:
  virtual ~SwapImage() = default;
  // The bytes to save; valid until release.
  virtual std::span<const uint8_t> bytes() const = 0;
  // Frees the memory the bytes take.
  virtual void release() = 0;
  // Takes the saved bytes back; false when they no longer make the image.
  virtual bool restore(std::vector<uint8_t> bytes) = 0;
};

// The manual store, the bulk of the viewer. The viewer keeps referring to
// the same place: a store is rebuilt where the released one was, and the
// viewer runs no code in between.
class StoreImage final : public SwapImage {
 public:
  explicit StoreImage(std::optional<ManuscriptStore>& store) : store_(store) {}

  std::span<const uint8_t> bytes() const override;
  void release() override { store_.reset(); }
  bool restore(std::vector<uint8_t> bytes) override;

 private:
  std::optional<ManuscriptStore>& store_;
};

}  // namespace lectern
