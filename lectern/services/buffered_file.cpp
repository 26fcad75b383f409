/*
 * Collects characters and writes them in blocks; the first failure is remembered, stops later puts
 * and is reported by close.
 */
#include "buffered_file.h"

namespace lectern {

bool BufferedFile::put(char c) {
  if (failed_) return false;
  buffer_.push_back(c);
  if (buffer_.size() == kBufferSize) flush();
  return !failed_;
}

bool BufferedFile::put(std::string_view text) {
  for (char c : text) {
    if (!put(c)) return false;
  }
  return true;
}

void BufferedFile::flush() {
  // A short write counts as a failure too.
  if (!buffer_.empty() && file_.write(buffer_.data(), buffer_.size()) != static_cast<long>(buffer_.size())) {
    failed_ = true;
  }
  buffer_.clear();
}

bool BufferedFile::close() {
  if (!failed_) flush();
  // On the disk before the file may replace another.
  if (!failed_ && !file_.commit()) failed_ = true;
  // The file is closed even after a failure, which stays recorded.
  if (!file_.close()) failed_ = true;
  return !failed_;
}

}  // namespace lectern
