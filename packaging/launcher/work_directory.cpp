#include "work_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace launcher {
namespace {

constexpr mode_t kPrivateDirectory = 0700;

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

bool isBookFileName(std::string_view name) {
  return name.size() > 4 && name.front() != '.' && name.substr(name.size() - 4) == ".TXT";
}

std::string because(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// mkdir -p: each missing directory is made private.
bool makeDirectories(const std::string& path, std::string* error) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string part = path.substr(0, slash);
    if (::mkdir(part.c_str(), kPrivateDirectory) != 0 && errno != EEXIST) {
      *error = because("cannot make", part);
      return false;
    }
    if (slash == std::string::npos) break;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    errno = ENOTDIR;
    *error = because("cannot use", path);
    return false;
  }
  return true;
}

// The time each copy was given when it was made, one "NAME SECONDS
// NANOSECONDS" line each, kept in the work directory: a copy whose time is
// no longer that one was changed by the user since, and stays as it is.
constexpr const char* kCopiesFile = ".copies";
using CopyTimes = std::map<std::string, std::pair<long long, long>>;

CopyTimes readCopyTimes(int workFd) {
  CopyTimes times;
  int fd = ::openat(workFd, kCopiesFile, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return times;
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  std::istringstream lines(text);
  std::string name;
  long long seconds = 0;
  long nanoseconds = 0;
  while (lines >> name >> seconds >> nanoseconds) times[name] = {seconds, nanoseconds};
  return times;
}

void writeCopyTimes(int workFd, const CopyTimes& times) {
  std::string text;
  for (const auto& [name, time] : times) {
    text += name + " " + std::to_string(time.first) + " " + std::to_string(time.second) + "\n";
  }
  std::string temporary = std::string(kCopiesFile) + "." + std::to_string(::getpid());
  int fd = ::openat(workFd, temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;  // only the memory of which copies are unchanged is lost
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (::close(fd) != 0 || !ok || ::renameat(workFd, temporary.c_str(), workFd, kCopiesFile) != 0) {
    ::unlinkat(workFd, temporary.c_str(), 0);
  }
}

bool earlier(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool copyNeeded(const struct stat& installed, int workFd, const char* name, const CopyTimes& times) {
  struct stat copy {};
  if (::fstatat(workFd, name, &copy, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  if (S_ISLNK(copy.st_mode)) return true;
  if (!S_ISREG(copy.st_mode) || !earlier(copy.st_mtim, installed.st_mtim)) return false;
  auto made = times.find(name);
  return made == times.end() ||
         made->second == std::pair<long long, long>(copy.st_mtim.tv_sec, copy.st_mtim.tv_nsec);
}

bool copyAll(int from, int to, off_t size) {
  off_t offset = 0;
  while (offset < size) {
    ssize_t n = ::sendfile(to, from, &offset, static_cast<std::size_t>(size - offset));
    if (n <= 0) return false;
  }
  return true;
}

// Writes the copy beside its final name, then puts it in place in one step,
// so that a program never reads half a file. The
// copy carries the installed file's time, which is how a later start tells
// an unchanged copy from a newer install.
bool copyInto(int dataFd, int workFd, const char* name, const struct stat& installed, const std::string& workDir,
              std::string* error) {
  int from = ::openat(dataFd, name, O_RDONLY | O_CLOEXEC);
  if (from < 0) {
    *error = because("cannot read", name);
    return false;
  }
  // Named for this launcher alone: another one copying at the same time
  // writes a file of its own.
  std::string temporary = std::string(".") + name + "." + std::to_string(::getpid());
  ::unlinkat(workFd, temporary.c_str(), 0);  // left by an earlier launcher that had this number and died
  int to = ::openat(workFd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool ok = to >= 0 && copyAll(from, to, installed.st_size);
  if (ok) {
    struct timespec times[2] = {installed.st_atim, installed.st_mtim};
    ok = ::futimens(to, times) == 0;
  }
  if (to >= 0 && ::close(to) != 0) ok = false;
  ::close(from);
  if (ok) ok = ::renameat(workFd, temporary.c_str(), workFd, name) == 0;
  if (!ok) {
    *error = because("cannot copy " + std::string(name) + " into", workDir);
    ::unlinkat(workFd, temporary.c_str(), 0);
  }
  return ok;
}

}  // namespace

std::string workDirectoryFor(const std::string& textName, const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME is not valid and is ignored, as the base
  // directory rules say.
  std::string dataHome;
  if (isAbsolute(xdgDataHome)) {
    dataHome = xdgDataHome;
  } else if (isAbsolute(home)) {
    dataHome = std::string(home) + "/.local/share";
  } else {
    return "";
  }
  while (dataHome.size() > 1 && dataHome.back() == '/') dataHome.pop_back();
  return dataHome + "/selahword/" + textName;
}

std::string workDirectoryFor(const std::string& textName) {
  const char* home = std::getenv("HOME");
  if (!isAbsolute(home)) {
    const passwd* entry = ::getpwuid(::getuid());
    home = entry != nullptr ? entry->pw_dir : nullptr;
  }
  return workDirectoryFor(textName, std::getenv("XDG_DATA_HOME"), home);
}

bool prepareWorkDirectory(const Text& text, const std::string& workDir, std::string* error) {
  if (workDir.empty()) {
    *error = "no home directory: set HOME or XDG_DATA_HOME";
    return false;
  }
  if (!makeDirectories(workDir, error)) return false;
  DIR* data = ::opendir(text.dataDir.c_str());
  if (data == nullptr) {
    *error = because("cannot read", text.dataDir);
    return false;
  }
  int workFd = ::open(workDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (workFd < 0) {
    *error = because("cannot open", workDir);
    ::closedir(data);
    return false;
  }
  bool ok = true;
  int dataFd = ::dirfd(data);
  CopyTimes times = readCopyTimes(workFd);
  bool copied = false;
  while (dirent* e = ::readdir(data)) {
    if (!isBookFileName(e->d_name)) continue;
    struct stat installed {};
    if (::fstatat(dataFd, e->d_name, &installed, 0) != 0 || !S_ISREG(installed.st_mode)) continue;
    if (!copyNeeded(installed, workFd, e->d_name, times)) continue;
    if (!copyInto(dataFd, workFd, e->d_name, installed, workDir, error)) {
      ok = false;
      break;
    }
    times[e->d_name] = {installed.st_mtim.tv_sec, installed.st_mtim.tv_nsec};
    copied = true;
  }
  if (copied) writeCopyTimes(workFd, times);
  ::close(workFd);
  ::closedir(data);
  return ok;
}

}  // namespace launcher
