#pragma once
// The controlling terminal: /dev/tty opened for this program, its modes
// (termios), its size and plain reads and writes.

#include <termios.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace pc::detail {

class Tty {
 public:
  // false with a message when there is no terminal to talk to.
  bool open(std::string* error);
  ~Tty();
  int fd() const { return fd_; }

  bool currentModes(termios& modes) const;
  // Raw keys: no echo, no line editing, no signals from ^C ^Z ^\, no ^S/^Q
  // flow control, no ^V/^O specials, no CR translation.
  static termios rawFrom(const termios& cooked);
  void setModes(const termios& modes);

  // Writes all of bytes (one write() unless the terminal takes less).
  bool write(std::string_view bytes);
  // Waits up to timeoutMs (0: just looks, -1: forever) for input on the
  // terminal (unless wantInput is false: then only for its hangup) or on
  // extraFd; returns which are ready.
  struct Ready {
    bool input = false;
    bool extra = false;
    bool hungUp = false;
  };
  Ready wait(int extraFd, int timeoutMs, bool wantInput = true) const;
  // Reads what is there (never blocks after wait() said input); 0 when the
  // terminal has gone.
  long read(char* buffer, std::size_t size);
  bool size(int& columns, int& rows) const;
  // Throws away input not yet read, so no stray bytes reach the shell.
  void discardInput();

 private:
  int fd_ = -1;
};

}  // namespace pc::detail
