// The terminal back end's costs: showing a screen that changed everywhere on
// a pseudo-terminal, and Keyboard::ready() with no key waiting. Each is
// measured beside a plain peer: a repaint that places and colours every
// cell, and a bare poll() of the terminal.
//
// The benchmarks run in a child that has the pseudo-terminal as its
// controlling terminal, so the machine starts on it as on a real one; the
// parent reads everything written to it.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fcntl.h>
#include <string>

#include "pc/cp437.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/terminal/presenter.h"
#include "pc/terminal/tty.h"

namespace {

using pc::detail::Presenter;
using pc::detail::ScreenImage;

// Two pages of text as a viewer shows them: a bar, text lines, a key line.
struct Pages {
  std::array<std::array<uint8_t, 25 * 160>, 2> cells{};
  Pages() {
    for (int page = 0; page < 2; ++page) {
      for (int row = 0; row < 25; ++row) {
        uint8_t attribute = row == 0 || row == 24 ? 0x30 : 0x17;
        for (int column = 0; column < 80; ++column) {
          std::size_t at = static_cast<std::size_t>(row * 160 + column * 2);
          cells[page][at] = static_cast<uint8_t>('!' + (row * 7 + column + page * 13) % 90);
          cells[page][at + 1] = column % 9 == 0 && row > 0 && row < 24 ? 0x1E : attribute;
        }
      }
    }
  }
};

pc::detail::Tty& terminal() {
  static pc::detail::Tty tty;
  static bool opened = [] {
    std::string error;
    return tty.open(&error);
  }();
  (void)opened;
  return tty;
}

void BM_PresentFullScreenChange(benchmark::State& state) {
  Pages pages;
  Presenter presenter({true, true});
  ScreenImage image;
  image.cursorShown = false;
  std::size_t bytes = 0;
  int page = 0;
  for (auto _ : state) {
    image.cells = pages.cells[static_cast<std::size_t>(page)].data();
    page ^= 1;
    std::string out = presenter.frame(image);
    terminal().write(out);
    bytes += out.size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["bytes/frame"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PresentFullScreenChange);

// The peer: every cell placed and coloured on its own, one write a frame.
void BM_PresentEveryCellPlaced(benchmark::State& state) {
  Pages pages;
  std::size_t bytes = 0;
  int page = 0;
  for (auto _ : state) {
    const auto& cells = pages.cells[static_cast<std::size_t>(page)];
    page ^= 1;
    std::string out;
    for (int row = 0; row < 25; ++row) {
      for (int column = 0; column < 80; ++column) {
        std::size_t at = static_cast<std::size_t>(row * 160 + column * 2);
        uint8_t a = cells[at + 1];
        pc::detail::appendCursorPosition(out, column + 1, row + 1);
        pc::detail::appendSgr(out, nullptr, pc::detail::penFor(a, pc::detail::Rendering::kColour, true));
        out += pc::cp437ToUtf8(cells[at]);
      }
    }
    terminal().write(out);
    bytes += out.size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["bytes/frame"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PresentEveryCellPlaced);

void BM_KeyboardReadyNoKey(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(pc::keyboard().ready());
}
BENCHMARK(BM_KeyboardReadyNoKey);

// The peer: asking the terminal each time.
void BM_PollTerminalEachCall(benchmark::State& state) {
  pollfd fd = {terminal().fd(), POLLIN, 0};
  for (auto _ : state) benchmark::DoNotOptimize(::poll(&fd, 1, 0));
}
BENCHMARK(BM_PollTerminalEachCall);

int runBenchmarks(int argc, char** argv) {
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int master = -1;
  int slave = -1;
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return 1;
  // Results go to the caller's standard output, not into the terminal.
  int results = dup(STDOUT_FILENO);
  pid_t pid = fork();
  if (pid == 0) {
    ::close(master);
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(results, STDOUT_FILENO);
    pc::exit(runBenchmarks(argc, argv));
  }
  ::close(slave);
  char buffer[1 << 16];
  for (;;) {
    pollfd fd = {master, POLLIN, 0};
    if (::poll(&fd, 1, 100) > 0 && ::read(master, buffer, sizeof buffer) <= 0) break;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
