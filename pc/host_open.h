#pragma once
// The one way the package opens a host path. open() itself never waits: a
// FIFO, or a device with nobody at its other end, would otherwise hold the
// program there for ever, deaf to every key. What was opened is then checked
// against what the caller expects.

#include <sys/types.h>

#include <string>

namespace pc::detail {

enum class Expect {
  kFile,     // a regular file (a directory, FIFO, device or socket is refused)
  kPrinter,  // a regular file, a device, or a FIFO something reads from; the
             // descriptor stays non-blocking, for writes that wait hearing keys
};

// The descriptor (close-on-exec), or -1 with errno set:
// ENXIO for a printer FIFO nobody reads (not ready), EISDIR for a directory,
// EINVAL for anything else that is not what was expected.
int openHostPath(const std::string& path, int flags, mode_t mode, Expect expect);

}  // namespace pc::detail
