/*
 * Opens the path first and then checks the descriptor with fstat, so the check and all later use
 * concern the same object even if the name is changed in between.
 */
#include "host_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pc::detail {
namespace {

int refusal(const struct stat& st, Expect expect) {
  if (S_ISREG(st.st_mode)) return 0;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (expect == Expect::kPrinter && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) return 0;
  return EINVAL;
}

}  // namespace

int openHostPath(const std::string& path, int flags, mode_t mode, Expect expect) {
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
  if (fd < 0) return -1;
  struct stat st {};
  int refused = fstat(fd, &st) != 0 ? errno : refusal(st, expect);
  // Only now, with the type known to be a regular file, may the descriptor block again.
  if (refused == 0 && expect == Expect::kFile) {
    int status = fcntl(fd, F_GETFL);
    if (status == -1 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) refused = errno;
  }
  // close() may change errno, so the reason waits in refused until after it.
  if (refused != 0) {
    ::close(fd);
    errno = refused;
    return -1;
  }
  return fd;
}

}  // namespace pc::detail
