// A hangup or termination with changes not saved: the recovery file.

#include "kalam/engine/recovery.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "kalam/testing/test_engine.h"

namespace kalam {
namespace {

using testing::TestEngine;

struct Ending {
  int signal = 0;        // the signal the child died of
  std::string errorText;  // what it said on standard error
};

// Runs keys in a child that gets sig at the first keyboard check where the
// current line starts at lineStart with the cursor at column: while the
// run is on and the line loaded.
Ending EndDuringRun(TestEngine& engine, const std::string& keys, int sig, unsigned lineStart,
                    int column) {
  engine.control.eventCallback = [&engine, sig, lineStart, column](uint16_t, uint16_t) {
    const EditorWorkArea& state = engine.state();
    if (state.line.loaded && state.text.lineStart() == lineStart && state.line.column == column) {
      std::raise(sig);
    }
  };
  const std::string errors = engine.directory.file("stderr");
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDERR_FILENO);
    engine.run(keys + " snap", "");
    ::_exit(99);  // the script ran out before the signal
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  Ending ending;
  if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
  ending.errorText = engine.directory.read("stderr");
  return ending;
}

TEST(Recovery, ChangesGoToARecoveryFileAtAHangup) {
  TestEngine engine;
  engine.loadText("one\r\ntwo\r\nthree");
  const std::string path = engine.directory.file("TEXT.TXT");
  // Typed into the second line, which is still loaded when the signal comes.
  Ending ending = EndDuringRun(engine, R"(Down "new ")", SIGHUP, 5, 4);
  EXPECT_EQ(ending.signal, SIGHUP);
  EXPECT_EQ(engine.directory.read("TEXT.TXT.SAV"), "one\r\nnew two\r\nthree");
  EXPECT_EQ(ending.errorText, "KALAM: the unsaved changes are in " + path + ".SAV\n");
  EXPECT_EQ(engine.directory.read("TEXT.TXT"), "one\r\ntwo\r\nthree");  // untouched

  // The next one takes the next free name; a terminated run is recovered too.
  ending = EndDuringRun(engine, R"("x")", SIGTERM, 0, 1);
  EXPECT_EQ(ending.signal, SIGTERM);
  EXPECT_EQ(engine.directory.read("TEXT.TXT.1.SAV"), "xone\r\ntwo\r\nthree");
}

// A UTF-8 file's recovery file is UTF-8 too, the line being typed included.
TEST(Recovery, AUtf8FileIsRecoveredAsUtf8) {
  TestEngine engine;
  engine.loadText("caf\xC3\xA9\r\n\xC3\xB1u");
  Ending ending = EndDuringRun(engine, "End \"!\"", SIGHUP, 0, 5);
  EXPECT_EQ(ending.signal, SIGHUP);
  EXPECT_EQ(engine.directory.read("TEXT.TXT.SAV"), "caf\xC3\xA9!\r\n\xC3\xB1u");
}

TEST(Recovery, UnchangedTextLeavesNone) {
  TestEngine engine;
  engine.loadText("one\ntwo\n");
  // The first line gained its CR in the text when the cursor left it.
  Ending ending = EndDuringRun(engine, "Down", SIGHUP, 5, 0);
  EXPECT_EQ(ending.signal, SIGHUP);
  EXPECT_FALSE(engine.directory.exists("TEXT.TXT.SAV"));
  EXPECT_EQ(ending.errorText, "");
}

// Written in the file's form: LF lines stay LF lines.
TEST(Recovery, WrittenInTheFormOfTheFile) {
  TestEngine engine;
  engine.loadText("one\ntwo\n");
  engine.run(R"(Down End "!" Enter "3")");
  const std::string name = engine.directory.file("out");
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_TRUE(WriteRecoveryText(engine.state(), fd));
  ::close(fd);
  EXPECT_EQ(engine.directory.read("out"), "one\ntwo!\n3\n");
}

TEST(Recovery, TheNextLoadSaysTheRecoveryFileExists) {
  TestEngine engine;
  engine.directory.write("TEXT.TXT.SAV", "saved");
  engine.loadText("text");
  auto run = engine.run("snap Right snap");
  EXPECT_EQ(run.snapshots.at(0).text(2, 1, 33), "Recovery file TEXT.TXT.SAV exists");
  EXPECT_EQ(run.snapshots.at(1).text(2, 7, 10), "Line");
}

}  // namespace
}  // namespace kalam
