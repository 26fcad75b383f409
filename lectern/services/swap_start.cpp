#include "swap_start.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "pc/machine.h"

namespace lectern {
namespace {

constexpr std::size_t kPage = ExpandedMemory::kPageBytes;

// Tells an image read back intact from one that was changed while away.
uint64_t Fingerprint(std::span<const uint8_t> bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash;
}

// Calls move(offset, count) for each piece of size bytes, up to the first
// that fails.
template <typename Move>
bool EachPiece(std::size_t size, std::size_t piece, Move move) {
  for (std::size_t at = 0; at < size; at += piece) {
    if (!move(at, std::min(piece, size - at))) return false;
  }
  return true;
}

}  // namespace

bool SwapStart::prepare(std::string_view swapFileName) {
  if (expandedMemoryActive() || fileActive()) return false;
  std::size_t size = image_.bytes().size();
  if (size == 0) return false;
  imageSize_ = size;
  if (prepareExpandedMemory(size)) return true;
  return prepareFile(swapFileName, size);
}

bool SwapStart::prepareExpandedMemory(std::size_t size) {
  ExpandedMemory& ems = *machine_.expandedMemory;
  if (!ems.driverPresent()) return false;
  handle_ = ems.allocatePages(static_cast<int>((size + kPage - 1) / kPage));
  if (!handle_) return false;
  if (ems.pageFrame() != 0) return true;
  ems.freePages(*handle_);
  handle_.reset();
  return false;
}

bool SwapStart::prepareFile(std::string_view swapFileName, std::size_t size) {
  if (swapFileName.empty() || machine_.freeSpace(swapFileName) <= size) return false;
  // It holds the viewer's memory: only the owner may read it, and an
  // existing file of that name is never taken over.
  file_ = pc::dos::File::create(swapFileName, pc::dos::Create::kExclusive, true);
  if (!file_) return false;
  fileName_ = std::string(swapFileName);
  return true;
}

int SwapStart::start(const std::string& path, const std::vector<std::string>& arguments) {
  std::span<const uint8_t> bytes = image_.bytes();
  if (bytes.size() != imageSize_ || !(expandedMemoryActive() || fileActive())) return kNotAttempted;
  uint64_t fingerprint = Fingerprint(bytes);
  bool saved = expandedMemoryActive() ? saveToExpandedMemory(bytes) : saveToFile(bytes);
  if (!saved) return kNotAttempted;

  image_.release();
  pc::RunResult run = machine_.runProgram(path, arguments);
  int result = run.started ? 0 : run.dosError;
  endSignal_ = run.endSignal;

  bool fromExpandedMemory = expandedMemoryActive();
  int lostStatus = fromExpandedMemory ? kExitExpandedMemoryLost : kExitSwapFileLost;
  std::vector<uint8_t> back = roomForImage();
  bool read = fromExpandedMemory ? readFromExpandedMemory(back) : readFromFile(back);
  if (!read || Fingerprint(back) != fingerprint || !image_.restore(std::move(back))) endProcess(lostStatus);
  return result;
}

bool SwapStart::saveToExpandedMemory(std::span<const uint8_t> bytes) {
  return throughExpandedMemory(bytes.size(), [&](std::size_t at, std::size_t count, uint8_t* frame) {
    std::memcpy(frame, bytes.data() + at, count);
  });
}

bool SwapStart::readFromExpandedMemory(std::vector<uint8_t>& bytes) {
  return throughExpandedMemory(bytes.size(), [&](std::size_t at, std::size_t count, uint8_t* frame) {
    std::memcpy(bytes.data() + at, frame, count);
  });
}

// Shows the pages one after another in physical page 0; the mapping the
// pages had before is put back afterwards.
bool SwapStart::throughExpandedMemory(std::size_t size, const PageCopy& copy) {
  ExpandedMemory& ems = *machine_.expandedMemory;
  if (!ems.saveMapping(*handle_)) return false;
  bool mapped = EachPiece(size, kPage, [&](std::size_t at, std::size_t count) {
    if (!ems.mapPage(*handle_, static_cast<int>(at / kPage))) return false;
    copy(at, count, ems.physicalPage0().data());
    return true;
  });
  return ems.restoreMapping(*handle_) && mapped;
}

bool SwapStart::saveToFile(std::span<const uint8_t> bytes) {
  return file_.seek(0) == 0 && EachPiece(bytes.size(), kFilePiece, [&](std::size_t at, std::size_t count) {
           return file_.write(bytes.data() + at, count) == static_cast<long>(count);
         }) && file_.commit();
}

bool SwapStart::readFromFile(std::vector<uint8_t>& bytes) {
  return file_.seek(0) == 0 && EachPiece(bytes.size(), kFilePiece, [&](std::size_t at, std::size_t count) {
           return file_.read(bytes.data() + at, count) == static_cast<long>(count);
         });
}

// The memory the image had; without it the viewer cannot go on.
std::vector<uint8_t> SwapStart::roomForImage() {
  try {
    return std::vector<uint8_t>(imageSize_);
  } catch (const std::bad_alloc&) {
    endProcess(kExitNoMemoryBack);
  }
}

void SwapStart::release() {
  if (handle_) {
    machine_.expandedMemory->freePages(*handle_);
    handle_.reset();
  } else if (fileActive()) {
    file_.close();
    pc::dos::remove(fileName_);
  }
}

// Nothing is left behind: the reservation goes before the process ends.
void SwapStart::endProcess(int status) {
  release();
  pc::exit(status);
}

}  // namespace lectern
