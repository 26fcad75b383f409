#pragma once
// DOS file services on POSIX. Programs keep DOS-style names (drive letter,
// backslash, any case); these calls map them:
//  - drive C: is the root of the file system; the current drive is C;
//  - "/" is taken as "\";
//  - each path component matches an existing entry case-insensitively
//    (an exact match first); a new component keeps the case given;
//  - names are in the PC's character set inside and UTF-8 on the host,
//    both ways; a character with no form on the other side becomes "_";
//  - a relative name is relative to the current directory.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc::dos {

// DOS error codes the programs report.
enum Error : int {
  kOk = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kNotEnoughMemory = 8,
  kWriteFault = 29,
  kReadFault = 30,
  kFileExists = 80,
  kDiskFull = 112,
};

// The POSIX path a DOS name stands for (existing components matched).
std::string hostPath(std::string_view dosName);
// The DOS form of a POSIX path: "/home/ann/x.txt" -> "C:\home\ann\x.txt".
std::string dosPath(std::string_view hostPath);

char currentDrive();                  // always 'C'
std::string currentDirectory();       // "\home\ann" (no drive, no trailing "\")
bool changeDirectory(std::string_view dosName);
// Where a swap file goes: the temporary directory (TMPDIR, else /tmp), DOS form.
std::string swapDirectory();

enum class Access { kRead, kWrite, kReadWrite };
enum class Create {
  kTruncate,   // make new or empty an existing file
  kExclusive,  // fail with kFileExists when it exists
};

class MappedFile;

// An open file handle. Moves, closes on destruction.
class File {
 public:
  File() = default;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  static File open(std::string_view dosName, Access access);
  // privateFile: readable by the owner only (mode 0600), for files that hold
  // program memory.
  static File create(std::string_view dosName, Create how = Create::kTruncate,
                     bool privateFile = false);
  // Opens or makes a POSIX path as it stands (no name mapping).
  static File openHost(const std::string& path, Access access);
  static File createHost(const std::string& path, Create how = Create::kTruncate, bool privateFile = false);

  bool isOpen() const { return fd_ >= 0; }
  explicit operator bool() const { return isOpen(); }
  Error error() const { return error_; }  // why open/create failed

  // Bytes read or written (short at end of file or on a full disk); -1 on error.
  long read(void* buffer, std::size_t count);
  long write(const void* buffer, std::size_t count);
  bool writeAll(std::string_view bytes);
  enum class From { kStart, kCurrent, kEnd };
  long long seek(long long offset, From from = From::kStart);  // -1 on error
  long long size();
  // Cuts the file to size bytes (or extends it with zeros).
  bool truncate(long long size);
  // Flushes to the disk (after this, a full disk has shown itself).
  bool commit();
  bool close();  // false when the final write-out failed
  // Gives the file the owner and group of dosName, as far as allowed (only
  // root may give a file away); false when that was not done.
  bool takeOwnerOf(std::string_view dosName);

 private:
  friend class MappedFile;
  File(int fd, Error error) : fd_(fd), error_(error) {}
  int fd_ = -1;
  Error error_ = kOk;
};

// A whole file mapped read-only into memory, for reading big files without
// loading them. Moves, unmaps on destruction. When the file is cut short
// from outside while it is mapped, the bytes past its new end read as zero
// (instead of the bus error the system would send): fileSize() tells how
// far the file still goes.
class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  static MappedFile open(std::string_view dosName);

  bool isOpen() const { return open_; }
  explicit operator bool() const { return open_; }
  Error error() const { return error_; }
  std::string_view bytes() const { return {data_, size_}; }
  // The file's size now (it may have shrunk since it was mapped); -1 when
  // that cannot be told.
  long long fileSize() const;

 private:
  void release();
  const char* data_ = nullptr;
  std::size_t size_ = 0;
  mutable File file_;  // kept open for fileSize()
  bool open_ = false;
  Error error_ = kOk;
};

// A new file in the directory of target, under a name made at random that
// nothing else uses ("~" and six letters and digits, ".$$$"), for writing a
// file's new content before it replaces the old; owner-only (0600) until
// replace() gives it the old file's mode. name is its DOS name.
File createBeside(std::string_view target, std::string& name);

bool exists(std::string_view dosName);          // a file or a directory
// What a name finally stands for, symbolic links followed: kOther for a
// device, a FIFO, a socket or a link that never ends (a loop).
enum class EntryKind { kMissing, kFile, kDirectory, kOther };
EntryKind entryKind(std::string_view dosName);
bool isDirectory(std::string_view dosName);
bool isFile(std::string_view dosName);
Error remove(std::string_view dosName);
Error rename(std::string_view from, std::string_view to);
// Replaces target with source in one step (both in one directory), keeping
// target's permissions when it exists.
Error replace(std::string_view source, std::string_view target);
std::optional<long long> fileSize(std::string_view dosName);
// The DOS name of what dosName finally stands for, symbolic links followed;
// dosName itself when it names nothing.
std::string linkTarget(std::string_view dosName);

// Whole-file helpers.
std::optional<std::string> readFile(std::string_view dosName);

// Free bytes on the drive ('C', or 0 for the current drive).
uint64_t freeSpace(char drive = 0);
// Free bytes on the disk that holds dosName, or its directory when it does
// not exist yet; 0 when neither is there.
uint64_t freeSpaceAt(std::string_view dosName);

struct DirectoryEntry {
  std::string name;  // in the PC's character set (stands for the entry on disk)
  bool directory = false;
  long long size = 0;
  int64_t modified = 0;  // seconds since the epoch
  bool executable = false;  // a regular file someone may run
};
// Entries of a directory ("" = current), without "." and "..".
std::vector<DirectoryEntry> listDirectory(std::string_view dosName = "");

// The environment.
std::optional<std::string> environment(std::string_view name);

}  // namespace pc::dos
