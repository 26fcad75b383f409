#pragma once
// Writes to a file through a buffer of 1024 bytes, remembering any failure.

#include <string>
#include <string_view>

#include "pc/dos.h"

namespace lectern {

class BufferedFile {
 public:
  static constexpr std::size_t kBufferSize = 1024;

  explicit BufferedFile(pc::dos::File file) : file_(std::move(file)) { buffer_.reserve(kBufferSize); }

  // False once any write has failed.
  bool put(char c);
  bool put(std::string_view text);
  bool failed() const { return failed_; }
  // Writes what is buffered and closes; false when anything failed.
  bool close();

 private:
  void flush();

  pc::dos::File file_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace lectern
