/*
 * Fetches the manual's bytes, either from the program itself or from the file the environment
 * names, and passes them to ManuscriptStore::FromBytes, so both sources go through the same
 * checks.
 */
#include "manual_loader.h"

#include "lectern/store/manuscript_layout.h"
#include "pc/dos.h"

namespace lectern {

extern const uint8_t kBuiltInManual[];
extern const std::size_t kBuiltInManualSize;

namespace {

std::optional<std::vector<uint8_t>> ReadStoreFile(const std::string& path) {
  pc::dos::File file = pc::dos::File::openHost(path, pc::dos::Access::kRead);
  if (!file) return std::nullopt;
  // Anything larger than the biggest store is refused unread.
  std::vector<uint8_t> bytes(layout::kHeaderSize + layout::kMaxTextBlock + layout::kPackTableSize + 1);
  std::size_t filled = 0;
  // One read may return less than was asked for, so reading goes on until the file ends or the
  // buffer is full.
  while (filled < bytes.size()) {
    long count = file.read(bytes.data() + filled, bytes.size() - filled);
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  // The buffer is one byte larger than the biggest store, so an oversized file stays too big
  // instead of being cut to a size that might pass.
  bytes.resize(filled);
  return bytes;
}

}  // namespace

std::optional<ManuscriptStore> LoadManual(std::string* error) {
  auto path = pc::dos::environment("LECTERN_MANUAL");
  // A variable that is set but empty counts as not set.
  if (!path || path->empty()) {
    std::vector<uint8_t> bytes(kBuiltInManual, kBuiltInManual + kBuiltInManualSize);
    return ManuscriptStore::FromBytes(std::move(bytes), error);
  }
  auto bytes = ReadStoreFile(*path);
  if (!bytes) {
    *error = "cannot read the manual " + *path;
    return std::nullopt;
  }
  // Kept apart from *error so that the path can be put before the reason.
  std::string problem;
  auto store = ManuscriptStore::FromBytes(std::move(*bytes), &problem);
  if (!store) *error = "the manual " + *path + " is not a usable store: " + problem;
  return store;
}

}  // namespace lectern
