#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

#include "dos.h"

namespace pc::dos {
namespace {

// The mappings alive now, for the bus-error handler: a file cut short from
// outside makes every read past its new end a bus error.
struct GuardedRange {
  std::atomic<const char*> start{nullptr};
  std::atomic<std::size_t> length{0};
};
constexpr int kGuardedRanges = 64;
GuardedRange guarded[kGuardedRanges];
struct sigaction previousBusHandler {};
std::uintptr_t pageSize = 4096;

// A fault in a mapped file gets a page of zeros at the faulting place and
// the read goes on; any other bus error goes to whoever handled it before.
void onBusError(int sig, siginfo_t* info, void*) {
  const auto* at = static_cast<const char*>(info->si_addr);
  for (auto& range : guarded) {
    const char* start = range.start.load();
    if (start == nullptr || at < start || at >= start + range.length.load()) continue;
    auto* page = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(at) & ~(pageSize - 1));
    if (mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) return;
  }
  sigaction(SIGBUS, &previousBusHandler, nullptr);
  if (info->si_code <= 0) raise(sig);  // sent, not a fault: it is sent again
  // A fault happens again on return, now for the previous handler.
}

void guard(const char* start, std::size_t length) {
  static const bool installed = [] {
    pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    struct sigaction sa {};
    sa.sa_sigaction = onBusError;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_SIGINFO;
    return sigaction(SIGBUS, &sa, &previousBusHandler) == 0;
  }();
  (void)installed;
  for (auto& range : guarded) {
    const char* expected = nullptr;
    if (range.start.compare_exchange_strong(expected, start)) {
      range.length.store(length);
      return;
    }
  }
}

void unguard(const char* start) {
  for (auto& range : guarded) {
    if (range.start.load() != start) continue;
    range.length.store(0);
    range.start.store(nullptr);
    return;
  }
}

}  // namespace

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(other.data_), size_(other.size_), file_(std::move(other.file_)), open_(other.open_), error_(other.error_) {
  other.data_ = nullptr;
  other.size_ = 0;
  other.open_ = false;
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    release();
    data_ = other.data_;
    size_ = other.size_;
    file_ = std::move(other.file_);
    open_ = other.open_;
    error_ = other.error_;
    other.data_ = nullptr;
    other.size_ = 0;
    other.open_ = false;
  }
  return *this;
}

MappedFile::~MappedFile() { release(); }

void MappedFile::release() {
  if (data_ != nullptr) {
    unguard(data_);
    munmap(const_cast<char*>(data_), size_);
  }
  data_ = nullptr;
  size_ = 0;
  open_ = false;
  file_.close();
}

long long MappedFile::fileSize() const { return file_.size(); }

MappedFile MappedFile::open(std::string_view dosName) {
  MappedFile mapped;
  File file = File::open(dosName, Access::kRead);
  if (!file) {
    mapped.error_ = file.error();
    return mapped;
  }
  long long size = file.size();
  if (size < 0) {
    mapped.error_ = kReadFault;
    return mapped;
  }
  mapped.open_ = true;
  if (size > 0) {
    void* p = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, file.fd_, 0);
    if (p == MAP_FAILED) {
      mapped.open_ = false;
      mapped.error_ = kReadFault;
      return mapped;
    }
    mapped.data_ = static_cast<const char*>(p);
    mapped.size_ = static_cast<std::size_t>(size);
    guard(mapped.data_, mapped.size_);
  }
  mapped.file_ = std::move(file);
  return mapped;
}

}  // namespace pc::dos
