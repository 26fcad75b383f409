// Any keys, with printing, sending and program start wired in, leave the
// viewer standing and nothing of its memory behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "lectern/testing/services_run.h"

namespace lectern {
namespace {

// Feeds long random key scripts to a viewer whose program starts are faked. There is no q among
// the keys, so each run must last until its script is used up.
TEST(ServicesMonkey, AnyKeysLeaveTheViewerStanding) {
  static const char* kKeys[] = {"Up",    "Down",  "PgUp",  "PgDn",   "Home",   "End",    "Left",   "Right",
                                "Enter", "Esc",   "Space", "Tab",    "Del",    "Ins",    "Backspace",
                                "\"x\"", "\"p\"", "\"t\"", "\"w\"",  "\"s\"",  "\"c\"",  "\"h\"",  "\"e\"",
                                "\"y\"", "\"n\"", "\"f\"", "\"r\"",  "\"12\"", "\"a.t\"", "\"~\""};
  const std::string source =
      "@title Monkey\n@output 3\n@margin 2\n"
      "@section One\n{b}bold{/b} text{page}\n[X:tool a b]Tool\n-C-screen only\n[X -P -S:tool]Again\n"
      "@section Two\n{mark}┌─┐\n@picture 1F:\"AB\" 1F:\\s*3\n[X:missing]Missing\n";
  pc::testing::CurrentScratchDirectory dir;
  // An empty file is enough, as it is only looked up and never run; the links write its name in
  // small letters.
  dir.write("TOOL", "");
  ::setenv("LPT1", dir.file("printer").c_str(), 1);
  ::setenv("TMPDIR", dir.path().c_str(), 1);
  int starts = 0;
  StartMachine machine = ThisMachine();
  machine.runProgram = [&](const std::string&, const std::vector<std::string>&) {
    ++starts;
    // Starts 3, 6, 9 and so on fail with error 5, so coming back from a failed start is covered
    // too.
    return pc::RunResult{starts % 3 != 0, 0, starts % 3 == 0 ? 5 : 0};
  };
  for (unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    std::string script;
    // The remainder is used instead of a library distribution, whose results may differ between
    // libraries; a failing seed can thus be repeated.
    for (int i = 0; i < 1500; ++i) script += std::string(kKeys[random() % std::size(kKeys)]) + " ";
    testing::ServicesRun run(source, script, machine, {seed == 2 ? 50 : 25, static_cast<uint8_t>(seed == 3 ? 7 : 3)});
    EXPECT_TRUE(run.run()) << seed;
    // Section headings do not count: four lines in One and three in Two.
    EXPECT_EQ(run.store().lineCount(), 7);  // back after every swapped-out start
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      EXPECT_FALSE(entry.path().filename().string().starts_with("mvswap")) << seed;
    }
  }
  // Without a single start the checks on the store and the swap file would prove nothing.
  EXPECT_GT(starts, 0);
  ::unsetenv("LPT1");
  ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace lectern
