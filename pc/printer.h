#pragma once
// The printer LPT1. The environment variable LPT1 names it: a file or device
// path (bytes are appended) or "|command" (bytes are piped into the command,
// split at blanks and run without a shell). Unset: the default print command
// when lp is on PATH, otherwise there is no printer. Bytes pass unchanged.
//
// Nothing here blocks: while the printer keeps the program waiting (a full
// pipe, a busy device, a command that has not ended yet) keys are read, and
// the caller's stop check may end the print. A printer command's standard
// error never reaches the screen; its first line is kept for the caller's
// message.

#include <functional>
#include <string>
#include <string_view>

namespace pc {

// Asked while the printer keeps the program waiting: true ends the print.
using PrintStop = std::function<bool()>;

// The usual stop check: Esc waiting ends the print; other keys are dropped.
bool EscPressed();

// The printer when LPT1 is not set and lp is there: 12 characters and 7
// lines an inch, so that 80 columns and a page of 66 lines fit A4 as well as
// Letter inside the usual margins (CUPS's text filter gives 10 and 6, which
// wraps every 80-column line on A4).
inline constexpr std::string_view kDefaultPrintCommand = "|lp -o cpi=12 -o lpi=7";

class Printer {
 public:
  // The printer is ready when its target can be opened now.
  static bool ready();
  // Is LPT1 (or the default) a printer command rather than a file or device?
  static bool isCommand();

  explicit Printer(PrintStop stop = EscPressed);  // opens the target; check isOpen()
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  bool isOpen() const;
  // False when the printer failed or the print was stopped.
  bool write(std::string_view bytes);
  // Finishes the print, waiting for a printer command to end (keys are read
  // meanwhile); false when anything failed or the print was stopped.
  bool close();

  // The stop check ended the print (the printer command is ended too).
  bool stopped() const { return stopped_; }
  // The first line a printer command wrote to its standard error, in the
  // PC character set, "" if none; known after close().
  const std::string& complaint() const { return complaint_; }
  // message, then ": " and the complaint when there is one (without its full
  // stop: the caller's message adds one), cut to width characters.
  std::string told(std::string_view message, std::size_t width) const;

 private:
  // One round of waiting for the printer: reads keys, the command's
  // standard error, and asks the stop check. False when the print stops.
  bool waitRound(short printerEvents);
  void takeErrorOutput();
  void endCommand();

  PrintStop stop_;
  int fd_ = -1;
  int errorFd_ = -1;
  int child_ = -1;
  bool failed_ = false;
  bool stopped_ = false;
  bool errorLineComplete_ = false;
  std::string errorLine_;  // as the command wrote it
  std::string complaint_;
  long long waitStartMs_ = -1;
};

}  // namespace pc
