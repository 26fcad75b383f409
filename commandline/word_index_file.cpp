#include "word_index_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace commandline {
namespace {

BookStamp StampOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_size),
          static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

// Puts bytes in place at path: written to a new file made here for it
// alone, then renamed over whatever has the name (a link there is
// replaced, never followed).
bool WriteInPlace(const std::string& path, const std::string& bytes) {
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  std::size_t put = 0;
  while (put < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
    if (n <= 0) break;
    put += static_cast<std::size_t>(n);
  }
  const bool written = put == bytes.size() && ::close(fd) == 0;
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    if (put != bytes.size()) ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

bool StampsMatch(const WordIndex& index, const std::vector<std::string>& bookPaths) {
  for (std::size_t b = 0; b < bookPaths.size(); ++b) {
    struct stat status;
    const BookStamp now = ::stat(bookPaths[b].c_str(), &status) == 0 ? StampOf(status) : BookStamp{};
    if (index.IndexedStamp(static_cast<int>(b) + 1) != now) return false;
  }
  return true;
}

}  // namespace

std::optional<BookStamp> OpenBook(const std::string& path, OpenFile& file) {
  file = OpenFile(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status;
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return StampOf(status);
}

std::optional<BookStamp> ReadBook(const std::string& path, FileBytes& bytes) {
  OpenFile file;
  const std::optional<BookStamp> stamp = OpenBook(path, file);
  if (!stamp || !ReadAt(file.fd, 0, stamp->size, bytes.Room(stamp->size))) return std::nullopt;
  return stamp;
}

std::optional<WordIndex> LoadWordIndex(const std::vector<std::string>& bookPaths, const std::string& indexPath,
                                       const std::function<bool()>& prepareDirectory) {
  struct stat status;
  const int fd = ::open(indexPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd >= 0) {
    std::optional<WordIndex> index;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
      index = WordIndex::Open(fd, static_cast<std::uint64_t>(status.st_size), bookPaths.size());
    } else {
      ::close(fd);
    }
    if (index && StampsMatch(*index, bookPaths)) return index;
  }
  if (!prepareDirectory()) return std::nullopt;
  std::vector<std::string> books;
  std::vector<BookStamp> stamps;
  FileBytes book;
  for (const std::string& path : bookPaths) {
    const std::optional<BookStamp> stamp = ReadBook(path, book);
    books.push_back(stamp ? std::string(book.view()) : std::string());
    stamps.push_back(stamp.value_or(BookStamp{}));
  }
  const std::string bytes = BuildWordIndex(books, stamps);
  WriteInPlace(indexPath, bytes);  // when it cannot be kept, it still serves this search
  return WordIndex::Parse(std::string_view(bytes), bookPaths.size());
}

}  // namespace commandline
