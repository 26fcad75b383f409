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

namespace {

// Opens the listed books' files into files (book n at n - 1) and tells
// whether each is as it was when the index was made.
bool OpenAsIndexed(const WordIndex& index, const std::vector<std::string>& bookPaths, const std::vector<int>& books,
                   std::vector<OpenFile>& files) {
  for (int book : books) {
    OpenFile& file = files[book - 1];
    if (file.fd >= 0) continue;  // listed before
    std::optional<BookStamp> now = OpenBook(bookPaths[book - 1], file);
    if (!now) {
      // It cannot be read, which the search tells; its stamp still tells
      // whether the index is stale.
      file = OpenFile();
      struct stat status;
      now = ::stat(bookPaths[book - 1].c_str(), &status) == 0 ? StampOf(status) : BookStamp{};
    }
    if (index.IndexedStamp(book) != now) return false;
  }
  return true;
}

}  // namespace

std::optional<IndexedBooks> LoadWordIndex(const std::vector<std::string>& bookPaths, const std::vector<int>& books,
                                          const std::string& indexPath,
                                          const std::function<bool()>& prepareDirectory) {
  std::vector<OpenFile> files(bookPaths.size());
  struct stat status;
  const int fd = ::open(indexPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd >= 0) {
    std::optional<WordIndex> index;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
      index = WordIndex::Open(fd, static_cast<std::uint64_t>(status.st_size), bookPaths.size());
    } else {
      ::close(fd);
    }
    if (index && OpenAsIndexed(*index, bookPaths, books, files)) return IndexedBooks{std::move(*index), std::move(files)};
  }
  if (!prepareDirectory()) return std::nullopt;
  std::vector<bool> listed(bookPaths.size());
  for (int book : books) listed[book - 1] = true;
  std::vector<std::string> texts;
  std::vector<BookStamp> stamps;
  FileBytes bytes;
  for (std::size_t b = 0; b < bookPaths.size(); ++b) {
    OpenFile file;
    std::optional<BookStamp> stamp = OpenBook(bookPaths[b], file);
    if (stamp && !ReadAt(file.fd, 0, stamp->size, bytes.Room(stamp->size))) stamp.reset();
    texts.push_back(stamp ? std::string(bytes.view()) : std::string());
    stamps.push_back(stamp.value_or(BookStamp{}));
    files[b] = stamp && listed[b] ? std::move(file) : OpenFile();
  }
  const std::string index = BuildWordIndex(texts, stamps);
  WriteInPlace(indexPath, index);  // when it cannot be kept, it still serves this search
  std::optional<WordIndex> parsed = WordIndex::Parse(std::string_view(index), bookPaths.size());
  if (!parsed) return std::nullopt;
  return IndexedBooks{std::move(*parsed), std::move(files)};
}

}  // namespace commandline
