/*
 * Wraps the file descriptor of /dev/tty. open comes first, since the other members work on fd_;
 * the destructor closes it but does not put the modes back. A caller therefore keeps what
 * currentModes gave, passes rawFrom's result to setModes, and later hands the kept modes to
 * setModes again. Calls cut short by a signal are repeated, except in wait, which returns early.
 */
#include "tty.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace pc::detail {

bool Tty::open(std::string* error) {
  fd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) {
    *error = "no terminal to show the screen on (set PC_KEYS for a run without one)";
    return false;
  }
  return true;
}

Tty::~Tty() {
  if (fd_ >= 0) ::close(fd_);
}

bool Tty::currentModes(termios& modes) const { return tcgetattr(fd_, &modes) == 0; }

termios Tty::rawFrom(const termios& cooked) {
  termios raw = cooked;
  // With ICRNL off, Enter arrives as byte 13 rather than 10.
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  // Without OPOST a newline no longer brings a carriage return, so output must send its own.
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  // A read blocks until one byte is there, then returns without waiting for more.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

void Tty::setModes(const termios& modes) {
  while (tcsetattr(fd_, TCSANOW, &modes) != 0 && errno == EINTR) {
  }
}

bool Tty::write(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

Tty::Ready Tty::wait(int extraFd, int timeoutMs, bool wantInput) const {
  pollfd fds[2] = {{fd_, static_cast<short>(wantInput ? POLLIN : 0), 0}, {extraFd, POLLIN, 0}};
  Ready ready;
  int n = ::poll(fds, extraFd >= 0 ? 2 : 1, timeoutMs);
  // A timeout, a signal and a failed poll look alike here: nothing is ready.
  if (n <= 0) return ready;
  ready.input = fds[0].revents & POLLIN;
  // Pending input hides the hangup, so the last bytes can be read first.
  ready.hungUp = (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) && !ready.input;
  ready.extra = extraFd >= 0 && (fds[1].revents & POLLIN);
  return ready;
}

long Tty::read(char* buffer, std::size_t size) {
  for (;;) {
    ssize_t n = ::read(fd_, buffer, size);
    if (n < 0 && errno == EINTR) continue;
    // -1 means nothing to read just now; 0 is kept for a terminal that has gone.
    if (n < 0 && errno == EAGAIN) return -1;
    return n < 0 ? 0 : static_cast<long>(n);
  }
}

bool Tty::size(int& columns, int& rows) const {
  winsize ws{};
  if (ioctl(fd_, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return false;
  columns = ws.ws_col;
  rows = ws.ws_row;
  return true;
}

void Tty::discardInput() { tcflush(fd_, TCIFLUSH); }

}  // namespace pc::detail
