/*
 * Offers DOS-style file and directory calls on top of the POSIX ones. A DOS name is turned by
 * hostPath into an absolute host path, matched component by component against what is on the disk;
 * the system call is made on that path, and where a call reports an Error, fromErrno picks it from
 * errno. Names going back to the caller pass through dosPath or pcName. File owns one descriptor,
 * with -1 for none. Names without a leading backslash depend on the process's working directory,
 * so changeDirectory changes what they mean everywhere.
 */
#include "dos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

#include "host_open.h"
#include "names.h"

namespace pc::dos {
namespace {

Error fromErrno(int e) {
  switch (e) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EEXIST: return kFileExists;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    case ENOMEM: return kNotEnoughMemory;
    case EIO: return kWriteFault;
    // Every errno without a case of its own, EACCES and EPERM among them, is reported as access
    // denied.
    default: return kAccessDenied;
  }
}

// The entry of dir that the PC name component stands for: the same name in
// UTF-8 first, else the entry whose PC name matches (exactly, then ignoring
// case); a component that names nothing yet keeps its case, in UTF-8.
std::string matchComponent(const std::string& dir, const std::string& component) {
  const std::string host = detail::hostName(component);
  const std::string prefix = dir == "/" ? "/" : dir + "/";
  struct stat st {};
  // lstat rather than stat, so that a link whose target is gone still counts as an entry with this
  // name.
  if (lstat((prefix + host).c_str(), &st) == 0) return host;
  // Most names on disk here are lower case: try that before reading a
  // directory that may hold thousands of entries.
  std::string lower = host;
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower != host && lstat((prefix + lower).c_str(), &st) == 0) return lower;
  auto matches = detail::entriesNamedNoCase(dir, component);
  // With no match the name itself is returned, which lets a file that does not exist yet be
  // created under it.
  return matches.empty() ? host : matches.front();
}

std::string workingDirectory() {
  char buf[PATH_MAX];
  if (getcwd(buf, sizeof buf) == nullptr) return "/";
  return buf;
}

}  // namespace

// Works for names that do not exist, since creating needs a path too. An empty name gives the
// working directory. A drive letter other than C gives a path meant not to exist, so the system
// call that follows reports the failure.
std::string hostPath(std::string_view dosName) {
  std::string name(dosName);
  std::replace(name.begin(), name.end(), '/', '\\');
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
    // Only drive C exists; another drive letter names nothing.
    if (std::toupper(static_cast<unsigned char>(name[0])) != 'C') return "/nonexistent-drive/" + name;
    name.erase(0, 2);
    // C:NAME is relative to the current directory. At the root currentDirectory() is "", so the
    // result is \NAME and not \\NAME.
    if (name.empty() || name[0] != '\\') name = currentDirectory() + "\\" + name;
  }
  std::string path = !name.empty() && name[0] == '\\' ? "/" : workingDirectory();
  std::size_t pos = 0;
  // After the last component pos is one past the size, which ends the loop. Doubled and trailing
  // backslashes yield empty components, and these are skipped.
  while (pos <= name.size()) {
    std::size_t next = name.find('\\', pos);
    if (next == std::string::npos) next = name.size();
    std::string component = name.substr(pos, next - pos);
    pos = next + 1;
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      auto slash = path.find_last_of('/');
      // Goes up by cutting the text of the path, so a link is left towards the directory it stands
      // in. From /home, where the slash is at 0, and from / itself the result is /.
      path = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
      continue;
    }
    // The component is looked up in the path resolved so far, so components must be handled from
    // left to right.
    component = matchComponent(path, component);
    path = path == "/" ? "/" + component : path + "/" + component;
  }
  return path;
}

std::string dosPath(std::string_view host) {
  std::string out = "C:";
  for (char c : detail::pcName(host)) out += c == '/' ? '\\' : c;
  // Only an empty host path leaves the bare drive; the backslash makes it the root instead of a
  // drive-relative name.
  if (out == "C:") out += '\\';
  return out;
}

char currentDrive() { return 'C'; }

std::string currentDirectory() {
  std::string dir = detail::pcName(workingDirectory());
  // The root is "", without a backslash, so that callers can add "\" and a name.
  if (dir == "/") return "";
  std::replace(dir.begin(), dir.end(), '/', '\\');
  return dir;
}

bool changeDirectory(std::string_view dosName) { return chdir(hostPath(dosName).c_str()) == 0; }

std::string swapDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  std::string dir = tmp && *tmp ? tmp : "/tmp";
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dosPath(dir);
}

// The source gives up its descriptor, so its destructor closes nothing and the file is closed
// once.
File::File(File&& other) noexcept : fd_(other.fd_), error_(other.error_) { other.fd_ = -1; }

File& File::operator=(File&& other) noexcept {
  // Without this test, assigning a File to itself would close the descriptor it is meant to keep.
  if (this != &other) {
    close();
    fd_ = other.fd_;
    error_ = other.error_;
    other.fd_ = -1;
  }
  return *this;
}

File::~File() { close(); }

File File::openHost(const std::string& path, Access access) {
  int flags = access == Access::kRead ? O_RDONLY : access == Access::kWrite ? O_WRONLY : O_RDWR;
  int fd = detail::openHostPath(path, flags, 0, detail::Expect::kFile);
  if (fd < 0) return File(-1, fromErrno(errno));
  return File(fd, kOk);
}

// A name in the current directory that is on the disk as it stands opens
// at once: the name mapping would take that entry first, and a search
// opens dozens of books one after the other. Anything else (and a plain
// name that does not open so) goes through the mapping.
File File::open(std::string_view dosName, Access access) {
  const bool plain = !dosName.empty() && dosName != "." && dosName != ".." &&
                     dosName.find_first_of("\\/:") == std::string_view::npos;
  if (plain) {
    File file = openHost(detail::hostName(dosName), access);
    if (file) return file;
  }
  return openHost(hostPath(dosName), access);
}

File File::create(std::string_view dosName, Create how, bool privateFile) {
  return createHost(hostPath(dosName), how, privateFile);
}

File File::createHost(const std::string& path, Create how, bool privateFile) {
  // kExclusive fails when the name exists; otherwise an existing file is emptied. Opening for both
  // directions lets the caller read back what it wrote.
  int flags = O_RDWR | O_CREAT | (how == Create::kExclusive ? O_EXCL : O_TRUNC);
  int fd = detail::openHostPath(path, flags, privateFile ? 0600 : 0666, detail::Expect::kFile);
  if (fd < 0) return File(-1, fromErrno(errno));
  return File(fd, kOk);
}

// Keeps reading until count bytes are in or the file ends, so 0 for a nonzero count means the end.
// An error after some bytes returns those bytes; -1 comes only when nothing was read.
long File::read(void* buffer, std::size_t count) {
  if (fd_ < 0) return -1;
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return done > 0 ? static_cast<long>(done) : -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

long File::write(const void* buffer, std::size_t count) {
  if (fd_ < 0) return -1;
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The reason is kept even when a partial count is returned. A caller must therefore compare
      // the result with count, not just test for -1, and then ask for the error.
      error_ = fromErrno(errno);
      return done > 0 ? static_cast<long>(done) : -1;
    }
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

bool File::writeAll(std::string_view bytes) {
  // A closed File returns -1 from write, so this is false even for empty bytes.
  return write(bytes.data(), bytes.size()) == static_cast<long>(bytes.size());
}

long long File::seek(long long offset, From from) {
  if (fd_ < 0) return -1;
  int whence = from == From::kStart ? SEEK_SET : from == From::kCurrent ? SEEK_CUR : SEEK_END;
  return lseek(fd_, offset, whence);
}

long long File::size() {
  struct stat st {};
  if (fd_ < 0 || fstat(fd_, &st) != 0) return -1;
  return st.st_size;
}

bool File::truncate(long long size) {
  if (fd_ < 0) return false;
  if (::ftruncate(fd_, size) == 0) return true;
  error_ = fromErrno(errno);
  return false;
}

bool File::commit() {
  if (fd_ < 0) return false;
  // EINVAL and EROFS mean that this kind of file or file system cannot be synced, not that data
  // was lost, so they count as success.
  if (fsync(fd_) == 0 || errno == EINVAL || errno == EROFS) return true;
  error_ = fromErrno(errno);
  return false;
}

bool File::close() {
  if (fd_ < 0) return true;
  int rc = ::close(fd_);
  // The descriptor is dropped even when ::close reports an error. Trying again could close a
  // number that has since been given to another file. A second close() does nothing and returns
  // true.
  fd_ = -1;
  return rc == 0;
}

namespace {
bool statHost(std::string_view dosName, struct stat& st) { return ::stat(hostPath(dosName).c_str(), &st) == 0; }
}  // namespace

bool File::takeOwnerOf(std::string_view dosName) {
  struct stat st {};
  return fd_ >= 0 && statHost(dosName, st) && ::fchown(fd_, st.st_uid, st.st_gid) == 0;
}

bool exists(std::string_view dosName) {
  struct stat st {};
  return statHost(dosName, st);
}

bool isDirectory(std::string_view dosName) {
  struct stat st {};
  return statHost(dosName, st) && S_ISDIR(st.st_mode);
}

EntryKind entryKind(std::string_view dosName) {
  struct stat st {};
  // A loop of links means that something stands under the name, so it is kOther. Any other
  // failure, a link to nothing included, reads as missing.
  if (!statHost(dosName, st)) return errno == ELOOP ? EntryKind::kOther : EntryKind::kMissing;
  if (S_ISREG(st.st_mode)) return EntryKind::kFile;
  return S_ISDIR(st.st_mode) ? EntryKind::kDirectory : EntryKind::kOther;
}

bool isFile(std::string_view dosName) {
  struct stat st {};
  return statHost(dosName, st) && S_ISREG(st.st_mode);
}

Error remove(std::string_view dosName) {
  // unlink takes away a link itself, not the file it points to, and does not remove directories.
  return ::unlink(hostPath(dosName).c_str()) == 0 ? kOk : fromErrno(errno);
}

Error rename(std::string_view from, std::string_view to) {
  std::string target = hostPath(to);
  struct stat st {};
  // lstat also sees a link to nothing as taken. As hostPath ignores case when it matches, a target
  // that differs from an existing entry only in case is refused too.
  if (lstat(target.c_str(), &st) == 0) return kAccessDenied;  // DOS rename never replaces
  return ::rename(hostPath(from).c_str(), target.c_str()) == 0 ? kOk : fromErrno(errno);
}

// Makes a new file in the target's own directory, so that replace() can later rename it over the
// target without crossing file systems. On failure name is left empty and the returned File holds
// the error.
File createBeside(std::string_view target, std::string& name) {
  static std::mt19937 random{std::random_device{}()};
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr int kTries = 20;
  // Without a separator find_last_of gives npos, and npos + 1 is 0, so the directory is "" and the
  // file lands in the current one. For C:\T\A.TXT it is C:\T\.
  std::string directory(target.substr(0, target.find_last_of("\\/") + 1));
  File file;
  for (int i = 0; i < kTries; ++i) {
    name = directory + "~";
    for (int k = 0; k < 6; ++k) name += kLetters[random() % kLetters.size()];
    name += ".$$$";
    file = File::create(name, Create::kExclusive, true);
    // Only a name already taken is worth another try; other errors would come back with each new
    // name.
    if (file || file.error() != kFileExists) break;
  }
  if (!file) name.clear();
  return file;
}

Error replace(std::string_view source, std::string_view target) {
  std::string from = hostPath(source);
  std::string to = hostPath(target);
  struct stat st {};
  // The source takes the target's permission bits before the rename, since a file from
  // createBeside is open to its owner alone. When no target exists the source keeps its own.
  if (::stat(to.c_str(), &st) == 0) ::chmod(from.c_str(), st.st_mode & 07777);
  // rename swaps the file in as one step, so a reader finds either the old or the new one. It
  // would replace a link itself; linkTarget gives the name of the file behind it.
  return ::rename(from.c_str(), to.c_str()) == 0 ? kOk : fromErrno(errno);
}

std::string linkTarget(std::string_view dosName) {
  char* real = ::realpath(hostPath(dosName).c_str(), nullptr);
  // realpath fails for a name that does not exist, and the name then comes back as given. On
  // success its buffer has to be freed here.
  if (real == nullptr) return std::string(dosName);
  std::string name = dosPath(real);
  std::free(real);
  return name;
}

std::optional<long long> fileSize(std::string_view dosName) {
  struct stat st {};
  if (!statHost(dosName, st) || !S_ISREG(st.st_mode)) return std::nullopt;
  return st.st_size;
}

std::optional<std::string> readFile(std::string_view dosName) {
  File f = File::open(dosName, Access::kRead);
  if (!f) return std::nullopt;
  std::string data;
  char buf[65536];
  for (;;) {
    long n = f.read(buf, sizeof buf);
    // A read error drops what was gathered, so a caller never takes part of a file for the whole.
    // An empty file gives an empty string, not nullopt.
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  return data;
}

uint64_t freeSpace(char drive) {
  // Drive 0 stands for the current drive. The space is that of the file system holding the working
  // directory.
  if (drive != 0 && std::toupper(static_cast<unsigned char>(drive)) != 'C') return 0;
  struct statvfs vfs {};
  if (statvfs(".", &vfs) != 0) return 0;
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
  // bytes give 4,096,000. Widening first keeps the product in 64 bits.
  return static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

uint64_t freeSpaceAt(std::string_view dosName) {
  std::string path = hostPath(dosName);
  struct statvfs vfs {};
  if (statvfs(path.c_str(), &vfs) != 0) {
    // A file still to be created has no file system of its own, so its directory is asked instead.
    // This goes up one level only; if that is missing too, the answer is 0.
    auto slash = path.find_last_of('/');
    std::string dir = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
    if (statvfs(dir.c_str(), &vfs) != 0) return 0;
  }
  return static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

std::vector<DirectoryEntry> listDirectory(std::string_view dosName) {
  std::string dir = dosName.empty() ? workingDirectory() : hostPath(dosName);
  std::vector<DirectoryEntry> out;
  DIR* d = opendir(dir.c_str());
  // A directory that cannot be opened gives the same empty list as one without entries.
  if (d == nullptr) return out;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    // stat follows links, so an entry shows its target's kind and size, and a link to nothing is
    // left out.
    if (::stat((dir + "/" + name).c_str(), &st) != 0) continue;
    out.push_back({detail::pcName(name), S_ISDIR(st.st_mode), static_cast<long long>(st.st_size),
                   static_cast<int64_t>(st.st_mtime), S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0});
  }
  closedir(d);
  return out;
}

std::optional<std::string> environment(std::string_view name) {
  // getenv needs a terminated string, which a string_view does not promise, hence the copy. A
  // variable set to nothing gives "", not nullopt.
  const char* v = std::getenv(std::string(name).c_str());
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

}  // namespace pc::dos
