// The shared machine block: what another process writes into it cannot
// drive a program out of bounds, and only the package's own programs get it.

#include "pc/state.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "pc/keyboard.h"
#include "pc/mouse.h"
#include "pc/printer.h"
#include "pc/program.h"
#include "pc/testing/files.h"
#include "pc/testing/script_run.h"
#include "pc/video.h"

namespace {

using pc::detail::state;

TEST(SharedBlock, WildCountsAndIndicesAreBroughtIntoRange) {
  pc::testing::ScriptRun run("");
  auto& s = state();
  s.keyHead = 65535;
  s.keyCount = 65535;
  EXPECT_TRUE(pc::keyboard().full());
  pc::keyboard().push(pc::Key{});  // refused, with a beep, not written past the buffer
  pc::keyboard().read();
  EXPECT_LT(s.keyHead, pc::Keyboard::kBufferSize);
  EXPECT_EQ(s.keyCount, pc::Keyboard::kBufferSize - 1);

  for (int rows : {-7, 0, 24, 9999}) {
    s.rows = rows;
    s.availableRows = rows;
    EXPECT_GE(pc::video().rows(), 25);
    EXPECT_LE(pc::video().rows(), pc::Video::kMaxRows);
    EXPECT_LE(pc::video().bytes(), sizeof s.video);
    EXPECT_LE(pc::video().availableRows(), pc::Video::kMaxRows);
    pc::video().clear();  // touches every cell it believes in
  }
  s.rows = 25;

  s.mouseColumn = 1 << 30;
  s.mouseRow = -(1 << 30);
  EXPECT_EQ(pc::mouse().column(), pc::Video::kColumns);
  EXPECT_EQ(pc::mouse().row(), 1);

  s.consoleTextLength = 0xFFFFFFFF;
  EXPECT_EQ(s.heldTextLength(), sizeof s.consoleText);
  s.scriptPosition = 0xFFFFFFFF;  // past the script: it is used up
  pc::keyboard().flush();
  EXPECT_TRUE(run.runToEnd([] { pc::keyboard().read(); }));
}

// A program that is not ours (a printer command, a program started from a
// link) sees neither the block's descriptor nor its name.
TEST(SharedBlock, OnlyOurOwnProgramsAreHandedTheBlock) {
  pc::testing::CurrentScratchDirectory dir;
  pc::testing::ScriptRun run("");
  ASSERT_NE(std::getenv("PC_SHARED"), nullptr);
  const std::string look = "#!/bin/sh\necho \"[${PC_SHARED-none}]\" > $1; ls -l /proc/self/fd/ >> $1; cat > /dev/null\n";
  dir.write("look", look);
  ::chmod(dir.file("look").c_str(), 0755);

  EXPECT_TRUE(pc::runProgram(dir.file("look"), {"started"}).started);
  ::setenv("LPT1", ("|" + dir.file("look") + " printed").c_str(), 1);
  {
    pc::Printer printer;
    ASSERT_TRUE(printer.isOpen());
    EXPECT_TRUE(printer.write("x"));
    EXPECT_TRUE(printer.close());
  }
  ::unsetenv("LPT1");
  for (const char* seen : {"started", "printed"}) {
    SCOPED_TRACE(seen);
    const std::string text = dir.read(seen);
    EXPECT_TRUE(text.starts_with("[none]\n")) << text;
    EXPECT_EQ(text.find("pc-machine"), std::string::npos) << text;
  }
}

}  // namespace
