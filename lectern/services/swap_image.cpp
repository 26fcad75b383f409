/*
 * Lends out the store's bytes for saving and rebuilds the store in place from bytes that pass its
 * checks.
 */
#include "swap_image.h"

namespace lectern {

std::span<const uint8_t> StoreImage::bytes() const {
  if (!store_) return {};
  return store_->bytes();
}

bool StoreImage::restore(std::vector<uint8_t> bytes) {
  std::string problem;
  auto store = ManuscriptStore::FromBytes(std::move(bytes), &problem);
  if (!store) return false;
  store_.emplace(std::move(*store));
  return true;
}

}  // namespace lectern
