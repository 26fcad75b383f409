// Every open of a path goes through one place that never waits in open()
// and refuses what is not the file the caller expects.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "pc/dos.h"
#include "pc/printer.h"
#include "pc/testing/files.h"

namespace {

namespace fs = std::filesystem;
using pc::dos::Access;

// Gives each test a scratch directory with one entry of each awkward kind: a FIFO, a directory, a
// link to a device and a link to itself.
class HostOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("plain.txt", "text\r\n");
    // Nothing holds the other end, so a plain blocking open for reading or writing would hang the
    // test here.
    ASSERT_EQ(mkfifo(dir_.file("pipe").c_str(), 0600), 0);
    fs::create_directory(dir_.file("folder"));
    fs::create_symlink("/dev/null", dir_.file("device"));  // a character device, through a link
    fs::create_symlink("loop", dir_.file("loop"));
  }
  // The environment belongs to the whole process, so a printer set by one test would otherwise
  // reach the next.
  void TearDown() override { ::unsetenv("LPT1"); }

  pc::testing::CurrentScratchDirectory dir_;
};

TEST_F(HostOpen, OnlyARegularFileOpensAsAFileAndNothingWaits) {
  for (const char* name : {"pipe", "folder", "device", "loop"}) {
    SCOPED_TRACE(name);
    for (Access access : {Access::kRead, Access::kWrite, Access::kReadWrite}) {
      pc::dos::File file = pc::dos::File::open(name, access);
      EXPECT_FALSE(file.isOpen());
      EXPECT_NE(file.error(), pc::dos::kOk);
    }
    EXPECT_FALSE(pc::dos::File::create(name).isOpen());
    EXPECT_FALSE(pc::dos::MappedFile::open(name).isOpen());
    EXPECT_EQ(pc::dos::readFile(name), std::nullopt);
  }
  EXPECT_EQ(pc::dos::readFile("PLAIN.TXT"), "text\r\n");
  EXPECT_EQ(pc::dos::MappedFile::open("PLAIN.TXT").bytes(), "text\r\n");
  EXPECT_TRUE(pc::dos::File::open("PLAIN.TXT", Access::kReadWrite).isOpen());
  EXPECT_TRUE(fs::is_fifo(dir_.file("pipe")));  // a refused create leaves what was there
}

TEST_F(HostOpen, APrinterFifoIsReadyWhileSomethingReadsIt) {
  ::setenv("LPT1", dir_.file("pipe").c_str(), 1);
  // The reader has to come first, since a non-blocking open for writing alone fails with ENXIO
  // while nobody reads. O_NONBLOCK lets this open return although no writer exists yet.
  int reader = ::open(dir_.file("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(pc::Printer::ready());
  {
    pc::Printer printer;
    ASSERT_TRUE(printer.isOpen());
    EXPECT_TRUE(printer.write("page"));
  }
  char got[8] = {};
  // The buffer has room for eight bytes, so a result of 4 shows that "page" came through with
  // nothing added. The bytes outlive the printer because the reader still holds the FIFO open.
  EXPECT_EQ(::read(reader, got, sizeof got), 4);
  ::close(reader);
}

TEST_F(HostOpen, APrinterMayBeADeviceOrAFileButNotADirectory) {
  struct Case {
    const char* name;
    bool ready;
  } cases[] = {{"device", true}, {"printed.prn", true}, {"folder", false}, {"loop", false}};
  // printed.prn is not made by SetUp, so its row covers a printer file that does not exist
  // beforehand.
  for (const auto& c : cases) {
    ::setenv("LPT1", dir_.file(c.name).c_str(), 1);
    EXPECT_EQ(pc::Printer::ready(), c.ready) << c.name;
  }
}

}  // namespace
