#pragma once
// The printer LPT1. The environment variable LPT1 names it: a file or device
// path (bytes are appended) or "|command" (bytes are piped into the command,
// split at blanks and run without a shell). Unset: "|lp" when lp is on PATH,
// otherwise there is no printer. Bytes pass unchanged.

#include <string_view>

namespace pc {

class Printer {
 public:
  // The printer is ready when its target can be opened now.
  static bool ready();

  Printer();  // opens the target; check isOpen()
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  bool isOpen() const;
  bool write(std::string_view bytes);  // false when the printer failed
  bool close();                         // false when the final write failed

 private:
  int fd_ = -1;
  int child_ = -1;
  bool failed_ = false;
};

}  // namespace pc
