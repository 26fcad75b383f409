// The printer: files, FIFOs and printer commands, never blocking.
#include "printer.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <sstream>

#include "pc/testing/files.h"
#include "pc/testing/script_run.h"

namespace {

using pc::Printer;
using pc::testing::CurrentScratchDirectory;
using pc::testing::ScriptRun;

// Printer reads LPT1 from the environment, so each test sets it before making its Printer, and the
// destructor clears it lest the next test in the same process inherit it.
class PrinterTest : public ::testing::Test {
 protected:
  ~PrinterTest() override { ::unsetenv("LPT1"); }

  void usePrinter(const std::string& lpt1) { ::setenv("LPT1", lpt1.c_str(), 1); }
  // A printer command made of a shell script's lines.
  void useCommand(const std::string& body) {
    dir_.write("printer.sh", "#!/bin/sh\n" + body + "\n");
    ::chmod(dir_.file("printer.sh").c_str(), 0755);
    // The leading bar makes the path a command. It is split at blanks, so the scratch directory's
    // path must hold none.
    usePrinter("|" + dir_.file("printer.sh"));
  }

  CurrentScratchDirectory dir_;
};

TEST_F(PrinterTest, BytesReachAFileAndACommandUnchanged) {
  // The length is given because the bytes include a zero, at which a string made from the bare
  // literal would end.
  const std::string bytes("\033E\0\r\n\xCD\xBA\f end", 11);
  usePrinter(dir_.file("out"));
  {
    Printer printer;
    EXPECT_TRUE(printer.write(bytes));
    EXPECT_TRUE(printer.close());
  }
  useCommand("cat > " + dir_.file("piped"));
  Printer printer;
  EXPECT_TRUE(Printer::isCommand());
  EXPECT_TRUE(printer.write(bytes));
  EXPECT_TRUE(printer.close());
  EXPECT_EQ(printer.complaint(), "");
  EXPECT_EQ(dir_.read("out"), bytes);
  EXPECT_EQ(dir_.read("piped"), bytes);
}

// The command gets the text, a sink for its output and a pipe for its
// complaints, and no other descriptor of ours.
TEST_F(PrinterTest, ACommandHoldsOnlyItsThreeStandardDescriptors) {
  // The shell keeps its own descriptors from 10 up; a leaked one would take
  // the lowest free number. Those the test runner hands on stay.
  std::string expected = "012";
  for (int fd = 3; fd < 10; ++fd) {
    // A closed descriptor gives -1 and is passed over. The count is taken before the Printer
    // exists, so descriptors it opens cannot slip into the expected list.
    int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0 && (flags & FD_CLOEXEC) == 0) expected += static_cast<char>('0' + fd);
  }
  // $$ is the shell, so ls lists the shell's descriptors and not its own. The cat then reads to
  // the end of the input, which keeps the command alive until close().
  useCommand("ls /proc/$$/fd > " + dir_.file("fds") + "\ncat > /dev/null");
  Printer printer;
  ASSERT_TRUE(printer.isOpen());
  EXPECT_TRUE(printer.close());
  std::string below10;
  std::istringstream names(dir_.read("fds"));
  for (std::string name; std::getline(names, name);) {
    // ls sorts the names, so the single digits come in the same rising order as in expected; the
    // shell's own numbers have two digits and drop out.
    if (name.size() == 1) below10 += name;
  }
  EXPECT_EQ(below10, expected);
}

TEST_F(PrinterTest, WithoutLpt1TheTextGoesToLpSizedForA4AndLetter) {
  ::unsetenv("LPT1");
  const char* path = std::getenv("PATH");
  // PATH is about to hold only the scratch directory, which is why the lp script calls /bin/cat by
  // its full path. The old value must come back before later tests look for programs.
  const std::string pathBefore = path != nullptr ? path : "";
  dir_.write("lp", "#!/bin/sh\necho \"$@\" > " + dir_.file("lp.args") + "\nexec /bin/cat > " + dir_.file("lp.text") + "\n");
  ::chmod(dir_.file("lp").c_str(), 0755);
  ::setenv("PATH", dir_.path().c_str(), 1);
  {
    Printer printer;
    EXPECT_TRUE(Printer::ready());
    EXPECT_TRUE(printer.write("page\r\n"));
    EXPECT_TRUE(printer.close());
  }
  ::setenv("PATH", pathBefore.c_str(), 1);
  EXPECT_EQ(dir_.read("lp.args"), "-o cpi=12 -o lpi=7\n");
  EXPECT_EQ(dir_.read("lp.text"), "page\r\n");
}

TEST_F(PrinterTest, ACommandThatFailsGivesTheFirstLineOfItsErrorOutput) {
  struct Case {
    std::string body;
    std::string complaint;
  };
  // In the second case the two bytes of the accented letter become the one PC character 0x82, the
  // dash has no PC character and becomes a question mark, and the line end is cut off. The last
  // two fail without a word, one by a signal and one by its exit status.
  const Case cases[] = {
      {"echo 'lp: Error - No default destination.' >&2\necho more >&2\nexit 1",
       "lp: Error - No default destination."},
      {"cat > /dev/null\nprintf 'caf\\303\\251 \\342\\200\\224 done\\r\\n' >&2\nexit 2", "caf\x82 ? done"},
      {"kill -TERM $$", ""},
      {"exit 3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    useCommand(c.body);
    Printer printer;
    ASSERT_TRUE(printer.isOpen());
    // The result is not checked because it depends on the command: one reads everything, the
    // others end without reading, and 100000 bytes are more than a usual Linux pipe of 65536
    // holds.
    printer.write(std::string(100000, 'x'));
    EXPECT_FALSE(printer.close());
    EXPECT_FALSE(printer.stopped());
    EXPECT_EQ(printer.complaint(), c.complaint);
  }
}

TEST_F(PrinterTest, ACommandThatDoesNotReadIsStoppedByTheStopCheck) {
  // With exec the sleep takes the shell's place, so ending the command ends the sleep itself and
  // leaves no process behind.
  useCommand("exec sleep 30");
  int asked = 0;
  for (std::size_t size : {std::size_t{10}, std::size_t{1} << 20}) {
    SCOPED_TRACE(size);
    // The third question is answered with true. That asked is still 3 at the end shows that nobody
    // asks again once the print is stopped.
    Printer printer([&] { return ++asked == 3; });
    asked = 0;
    bool written = printer.write(std::string(size, 'x'));
    EXPECT_FALSE(printer.close());
    EXPECT_TRUE(printer.stopped());
    EXPECT_EQ(written, size == 10);  // a small print fits the pipe; its end waits
    EXPECT_EQ(asked, 3);
  }
}

TEST_F(PrinterTest, EscTypedWhileThePrinterWaitsEndsThePrint) {
  useCommand("exec sleep 30");
  // The "a" must be dropped without ending the wait; only the Esc after it stops the print.
  ScriptRun run("\"a\" Esc");  // the script types on once the printer has kept it waiting
  Printer printer;
  ASSERT_TRUE(printer.write("page\r\n"));
  EXPECT_FALSE(printer.close());
  EXPECT_TRUE(printer.stopped());
}

TEST_F(PrinterTest, NotReady) {
  // Nobody reads this FIFO. A plain open for writing would wait for a reader, so a blocking
  // printer would hang here.
  ASSERT_EQ(::mkfifo(dir_.file("fifo").c_str(), 0600), 0);
  for (const std::string& lpt1 : {dir_.file("fifo"), dir_.file("no-dir/out"), std::string("|no-such-program-here"),
                                  std::string("|")}) {
    SCOPED_TRACE(lpt1);
    usePrinter(lpt1);
    EXPECT_FALSE(Printer::ready());
    Printer printer;
    EXPECT_FALSE(printer.isOpen());
    EXPECT_FALSE(printer.write("x"));
  }
}

}  // namespace
