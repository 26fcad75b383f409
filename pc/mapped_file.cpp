#include <sys/mman.h>

#include "dos.h"

namespace pc::dos {

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(other.data_), size_(other.size_), open_(other.open_), error_(other.error_) {
  other.data_ = nullptr;
  other.size_ = 0;
  other.open_ = false;
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    release();
    data_ = other.data_;
    size_ = other.size_;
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
  if (data_ != nullptr) munmap(const_cast<char*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
  open_ = false;
}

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
  if (size == 0) return mapped;
  void* p = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, file.fd_, 0);
  if (p == MAP_FAILED) {
    mapped.open_ = false;
    mapped.error_ = kReadFault;
    return mapped;
  }
  mapped.data_ = static_cast<const char*>(p);
  mapped.size_ = static_cast<std::size_t>(size);
  return mapped;
}

}  // namespace pc::dos
