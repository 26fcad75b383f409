#include "word_index_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace commandline {
namespace {

// The whole of a regular file opened without following a link at its name.
std::optional<std::string> ReadWhole(const std::string& path, struct stat* status, int flags) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> bytes;
  if (::fstat(fd, status) == 0 && S_ISREG(status->st_mode)) {
    std::string data(static_cast<std::size_t>(status->st_size), '\0');
    std::size_t got = 0;
    while (got < data.size()) {
      const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got == data.size()) bytes = std::move(data);
  }
  ::close(fd);
  return bytes;
}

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

std::optional<BookBytes> ReadBook(const std::string& path) {
  struct stat status;
  std::optional<std::string> bytes = ReadWhole(path, &status, 0);
  if (!bytes) return std::nullopt;
  return BookBytes{std::move(*bytes), StampOf(status)};
}

std::optional<WordIndex> LoadWordIndex(const std::vector<std::string>& bookPaths, const std::string& indexPath,
                                       const std::function<bool()>& prepareDirectory) {
  struct stat status;
  if (std::optional<std::string> bytes = ReadWhole(indexPath, &status, O_NOFOLLOW)) {
    std::optional<WordIndex> index = WordIndex::Parse(std::move(*bytes), bookPaths.size());
    if (index && StampsMatch(*index, bookPaths)) return index;
  }
  if (!prepareDirectory()) return std::nullopt;
  std::vector<std::string> books;
  std::vector<BookStamp> stamps;
  for (const std::string& path : bookPaths) {
    std::optional<BookBytes> book = ReadBook(path);
    books.push_back(book ? std::move(book->bytes) : std::string());
    stamps.push_back(book ? book->stamp : BookStamp{});
  }
  std::string bytes = BuildWordIndex(books, stamps);
  WriteInPlace(indexPath, bytes);  // when it cannot be kept, it still serves this search
  return WordIndex::Parse(std::move(bytes), bookPaths.size());
}

}  // namespace commandline
