// The terminal back end against a terminal that speaks the kitty keyboard
// protocol: the other end of a pty answers the program's query as kitty
// does, then types keys the kitty way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace {

const std::string kPrograms = SELAH_TEST_BINARY_DIR "/testprogs";

// Just enough of a terminal to read the program's screen back: cursor
// placement and text; every other sequence is passed over.
class ScreenReader {
 public:
  void feed(const std::string& bytes) {
    for (char c : bytes) take(static_cast<unsigned char>(c));
  }
  std::string row(int r) const { return rows_[static_cast<std::size_t>(r - 1)]; }

 private:
  void take(unsigned char c) {
    if (state_ == kCsi) {
      if (c >= 0x40 && c <= 0x7E) {
        if (c == 'H') place();
        state_ = kText;
      } else {
        params_ += static_cast<char>(c);
      }
      return;
    }
    if (state_ == kEscape) {
      state_ = c == '[' ? kCsi : kText;
      params_.clear();
      return;
    }
    if (c == 0x1B) {
      state_ = kEscape;
    } else if (c >= 0x20 && (c & 0xC0) != 0x80) {  // one cell per character, UTF-8 or not
      if (row_ >= 1 && row_ <= 25 && column_ >= 1 && column_ <= 80) {
        std::string& line = rows_[static_cast<std::size_t>(row_ - 1)];
        line[static_cast<std::size_t>(column_ - 1)] = c < 0x80 ? static_cast<char>(c) : '?';
      }
      ++column_;
    }
  }
  void place() {
    std::size_t semicolon = params_.find(';');
    row_ = params_.empty() ? 1 : std::atoi(params_.c_str());
    column_ = semicolon == std::string::npos ? 1 : std::atoi(params_.c_str() + semicolon + 1);
  }

  enum { kText, kEscape, kCsi } state_ = kText;
  std::string params_;
  int row_ = 1;
  int column_ = 1;
  std::array<std::string, 25> rows_{[] {
    std::array<std::string, 25> blank;
    blank.fill(std::string(80, ' '));
    return blank;
  }()};
};

class KittyTerminal {
 public:
  explicit KittyTerminal(const std::string& program) {
    int slave = -1;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      dup2(slave, 0);
      dup2(slave, 1);
      dup2(slave, 2);
      setenv("TERM", "xterm-kitty", 1);
      unsetenv("PC_KEYS");
      unsetenv("PC_SHARED");
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(slave);
  }
  ~KittyTerminal() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }

  void type(const std::string& bytes) { ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }

  // Reads what the program writes until it has written text, or 30 s pass
  // (a sanitizer build on a loaded machine starts slowly; a pass is quick).
  bool waitForOutput(const std::string& text) {
    return waitUntil([&] { return output_.find(text) != std::string::npos; });
  }
  bool waitForRow(int row, const std::string& text) {
    return waitUntil([&] { return screen_.row(row).starts_with(text); });
  }
  std::string row(int r) const { return screen_.row(r); }

 private:
  template <typename Done>
  bool waitUntil(Done done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, 50) <= 0) continue;
      char buffer[4096];
      ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) return false;
      std::string bytes(buffer, static_cast<std::size_t>(n));
      output_ += bytes;
      screen_.feed(bytes);
    }
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  std::string output_;
  ScreenReader screen_;
};

TEST(TerminalWithKittyKeys, EveryKeypadKeyArrivesAsThePcKey) {
  KittyTerminal kitty(kPrograms + "/key_echo");
  ASSERT_TRUE(kitty.waitForOutput("\x1b[?u"));  // the program asks
  kitty.type("\x1b[?0u\x1b[?62;22c");          // as kitty answers
  ASSERT_TRUE(kitty.waitForOutput("\x1b[>1u")) << "the program did not switch to kitty's key reports";
  ASSERT_TRUE(kitty.waitForRow(1, "KEY ECHO READY"));
  struct Press {
    int code;
    std::string shown;  // ascii/scan flags, as key_echo shows them
  };
  std::vector<Press> presses = {
      {57399, "48/82"},  {57400, "49/79"},  {57401, "50/80"},  {57402, "51/81"}, {57403, "52/75"},
      {57404, "53/76"},  {57405, "54/77"},  {57406, "55/71"},  {57407, "56/72"}, {57408, "57/73"},
      {57409, "46/83"},  {57410, "47/53"},  {57411, "42/55"},  {57412, "45/74"}, {57413, "43/78"},
      {57414, "13/28"},  {57415, "61/13"},  {57416, "44/51"},  {57417, "0/75"},  {57418, "0/77"},
      {57419, "0/72"},   {57420, "0/80"},   {57421, "0/73"},   {57422, "0/81"},  {57423, "0/71"},
      {57424, "0/79"},   {57425, "0/82"},   {57426, "0/83"},   {57427, "0/76"},
  };
  int row = 2;
  for (const Press& p : presses) {
    kitty.type("\x1b[" + std::to_string(p.code) + "u");
    EXPECT_TRUE(kitty.waitForRow(row, "key " + p.shown + " flags 0 ")) << p.code << ": " << kitty.row(row);
    row = row % 25 + 1;
  }
  // With NumLock on, as kitty reports it, the flag comes with the key.
  kitty.type("\x1b[57406;129u");
  EXPECT_TRUE(kitty.waitForRow(row, "key 55/71 flags 32 ")) << kitty.row(row);
}

}  // namespace
