// The swapped-out program start: expanded memory (faked), the swap file in
// the temporary directory, and what happens when the image cannot come back.
#include "swap_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "pc/dos.h"
#include "program_starter.h"
#include "lectern/testing/services_run.h"

namespace lectern {
namespace {

constexpr std::size_t kPage = ExpandedMemory::kPageBytes;

// Keeps each handle's pages as one block and points window_ at the page mapped last, so copies
// through physicalPage0 land in that block. The public fields choose where the driver fails. A
// mapPage must succeed before physicalPage0 is used, since window_ starts null.
class FakeExpandedMemory final : public ExpandedMemory {
 public:
  bool present = true;
  // The total, not what is left: allocatePages subtracts the pages in use.
  int pagesFree = 16;
  uint16_t frame = 0xD000;
  int mapsBeforeFailure = -1;  // -1: mapping never fails

  int pagesInUse() const {
    int used = 0;
    for (const auto& [handle, memory] : memory_) used += static_cast<int>(memory.size() / kPage);
    return used;
  }
  std::vector<uint8_t> contents() const { return memory_.empty() ? std::vector<uint8_t>() : memory_.begin()->second; }

  bool driverPresent() override { return present; }
  std::optional<uint16_t> allocatePages(int count) override {
    if (count > pagesFree - pagesInUse()) return std::nullopt;
    memory_[++lastHandle_].assign(static_cast<std::size_t>(count) * kPage, 0);
    return lastHandle_;
  }
  uint16_t pageFrame() override { return frame; }
  bool saveMapping(uint16_t handle) override { return memory_.count(handle) == 1; }
  bool restoreMapping(uint16_t handle) override { return memory_.count(handle) == 1; }
  bool mapPage(uint16_t handle, int logicalPage) override {
    // With 2, two maps succeed and later ones fail; -1 passes both tests unchanged.
    if (mapsBeforeFailure == 0) return false;
    if (mapsBeforeFailure > 0) --mapsBeforeFailure;
    auto found = memory_.find(handle);
    if (found == memory_.end() || static_cast<std::size_t>(logicalPage) * kPage >= found->second.size()) return false;
    window_ = found->second.data() + static_cast<std::size_t>(logicalPage) * kPage;
    return true;
  }
  std::span<uint8_t, kPage> physicalPage0() override { return std::span<uint8_t, kPage>(window_, kPage); }
  void freePages(uint16_t handle) override { memory_.erase(handle); }

 private:
  std::map<uint16_t, std::vector<uint8_t>> memory_;
  uint16_t lastHandle_ = 0;
  uint8_t* window_ = nullptr;
};

// Holds the image twice, so that intact can compare what came back with what was there at the
// start.
class FakeImage final : public SwapImage {
 public:
  explicit FakeImage(std::size_t size) {
    // The second term shifts a pattern that would otherwise repeat every 256 bytes: byte 0 is 0
    // but byte 256 is 1. This helps to show bytes that come back in the wrong place.
    for (std::size_t i = 0; i < size; ++i) original_.push_back(static_cast<uint8_t>(i * 7 + i / 251));
    bytes_ = original_;
  }
  std::span<const uint8_t> bytes() const override { return bytes_; }
  void release() override {
    bytes_.clear();
    bytes_.shrink_to_fit();
  }
  // Takes any bytes, so damage has to be caught by the read and fingerprint checks in
  // SwapStart::start.
  bool restore(std::vector<uint8_t> bytes) override {
    bytes_ = std::move(bytes);
    return true;
  }
  bool intact() const { return bytes_ == original_; }
  const std::vector<uint8_t>& original() const { return original_; }

 private:
  std::vector<uint8_t> original_;
  std::vector<uint8_t> bytes_;
};

// What the started program saw of the machine while it ran.
struct Sighting {
  bool ran = false;
  bool imageAway = false;
  std::vector<std::string> swapFiles;
  std::string swapFileBytes;
  unsigned swapFileMode = 0;
  std::vector<std::string> arguments;
};

// Each test runs a starter over image_ and a faked machine, then reads in seen_ what held at the
// moment the program ran.
class SwapStartTest : public ::testing::Test {
 protected:
  // Three full pages and a short one, so four pages must be reserved and the last copy is partial.
  static constexpr std::size_t kImageSize = 3 * kPage + 100;

  void SetUp() override {
    ::setenv("TMPDIR", swapDir_.path().c_str(), 1);
    dir_.write("PROG", "");
  }
  void TearDown() override { ::unsetenv("TMPDIR"); }

  // The callbacks read the fixture's fields when called, so a test may change result_ or
  // freeSpace_ after the starter is built.
  StartMachine machine() {
    StartMachine m;
    m.expandedMemory = &ems_;
    m.freeSpace = [this](std::string_view) { return freeSpace_; };
    m.runProgram = [this](const std::string&, const std::vector<std::string>& arguments) {
      seen_.ran = true;
      seen_.imageAway = image_.bytes().empty();
      seen_.arguments = arguments;
      seen_.swapFiles = swapFiles();
      if (!seen_.swapFiles.empty()) {
        std::string name = swapDir_.file(seen_.swapFiles.front());
        seen_.swapFileBytes = swapDir_.read(seen_.swapFiles.front());
        struct stat st {};
        ::stat(name.c_str(), &st);
        seen_.swapFileMode = st.st_mode & 0777;
        // Runs after bytes and mode are noted, so damage done here does not show in seen_.
        if (whileRunning_) whileRunning_(name);
      }
      // A nonzero result_ means the program did not start, and start returns it as the DOS error.
      return pc::RunResult{result_ == 0, 0, result_};
    };
    return m;
  }

  std::vector<std::string> swapFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : pc::dos::listDirectory(pc::dos::dosPath(swapDir_.path()))) {
      if (entry.name.starts_with("mvswap")) names.push_back(entry.name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string imageText() const { return std::string(image_.original().begin(), image_.original().end()); }

  pc::testing::CurrentScratchDirectory dir_;
  pc::testing::ScratchDirectory swapDir_;
  FakeExpandedMemory ems_;
  FakeImage image_{kImageSize};
  uint64_t freeSpace_ = 1 << 30;
  int result_ = 0;
  std::function<void(const std::string&)> whileRunning_;
  Sighting seen_;
};

TEST_F(SwapStartTest, EnoughExpandedMemoryNeedsNoSwapFile) {
  ProgramStarter starter(image_, machine());
  EXPECT_EQ(starter.run("PROG", "", false), 0);
  EXPECT_TRUE(seen_.imageAway);
  EXPECT_TRUE(seen_.swapFiles.empty());
  EXPECT_TRUE(image_.intact());
  // The starter is still in scope, so its destructor cannot have freed the pages.
  EXPECT_EQ(ems_.pagesInUse(), 0);  // given back after the run
}

// Each case stops prepareExpandedMemory at a different step: before allocating, at the allocation
// because four pages are needed and three are free, and after it, when pages already reserved must
// be given back.
TEST_F(SwapStartTest, WithoutRoomInExpandedMemoryTheSwapFileTakesTheImage) {
  struct Case {
    const char* what;
    bool present;
    int freePages;
    uint16_t frame;
  };
  const Case cases[] = {
      {"no driver", false, 16, 0xD000},
      {"too few free pages", true, 3, 0xD000},
      {"no page frame", true, 16, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ems_.present = c.present;
    ems_.pagesFree = c.freePages;
    ems_.frame = c.frame;
    seen_ = {};
    ProgramStarter starter(image_, machine());
    EXPECT_EQ(starter.run("PROG", "", false), 0);
    EXPECT_TRUE(seen_.imageAway);
    ASSERT_EQ(seen_.swapFiles, std::vector<std::string>{"mvswap1.$$$"});
    EXPECT_EQ(seen_.swapFileBytes, imageText());
    EXPECT_EQ(seen_.swapFileMode, 0600u);
    EXPECT_TRUE(swapFiles().empty());  // only while the program runs
    EXPECT_EQ(ems_.pagesInUse(), 0);
    EXPECT_TRUE(image_.intact());
  }
}

// The first run passes over the taken name and uses digit 2. The second run of the same starter
// keeps that digit although mvswap1.$$$ is free again.
TEST_F(SwapStartTest, TheSwapFileDigitIsRaisedPastExistingFilesAndKept) {
  ems_.present = false;
  swapDir_.write("mvswap1.$$$", "someone else's");
  ProgramStarter starter(image_, machine());
  starter.run("PROG", "", false);
  EXPECT_EQ(seen_.swapFiles, (std::vector<std::string>{"mvswap1.$$$", "mvswap2.$$$"}));
  std::filesystem::remove(swapDir_.file("mvswap1.$$$"));
  starter.run("PROG", "", false);
  EXPECT_EQ(seen_.swapFiles, std::vector<std::string>{"mvswap2.$$$"});
  EXPECT_EQ(swapDir_.read("mvswap1.$$$"), "");
}

// Swap files are created exclusively, so a taken name is not overwritten; with no room reserved
// the image stays in memory.
TEST_F(SwapStartTest, WhenAllNineNamesAreTakenTheProgramStartsDirectly) {
  ems_.present = false;
  for (char digit = '1'; digit <= '9'; ++digit) swapDir_.write(std::string("mvswap") + digit + ".$$$", "taken");
  ProgramStarter starter(image_, machine());
  EXPECT_EQ(starter.run("PROG", "", false), 0);
  EXPECT_FALSE(seen_.imageAway);
  EXPECT_EQ(swapDir_.read("mvswap9.$$$"), "taken");
}

// prepareFile refuses free space at or below the image size, so the exact size starts directly and
// one byte more swaps.
TEST_F(SwapStartTest, TheDiskMustHoldMoreThanTheImage) {
  ems_.present = false;
  for (uint64_t free : {uint64_t{kImageSize}, uint64_t{kImageSize + 1}}) {
    SCOPED_TRACE(free);
    freeSpace_ = free;
    seen_ = {};
    ProgramStarter starter(image_, machine());
    EXPECT_EQ(starter.run("PROG", "", false), 0);
    EXPECT_EQ(seen_.imageAway, free > kImageSize);
    EXPECT_EQ(seen_.swapFiles.size(), free > kImageSize ? 1u : 0u);
  }
}

TEST_F(SwapStartTest, NoSwapStartsWithTheImageInMemory) {
  ProgramStarter starter(image_, machine());
  EXPECT_EQ(starter.run("PROG", "", true), 0);
  EXPECT_TRUE(seen_.ran);
  EXPECT_FALSE(seen_.imageAway);
  EXPECT_EQ(ems_.pagesInUse(), 0);
}

// The text before the long word takes 10 characters, which leaves 116 of the 126 for it. Two
// blanks in a row give no empty argument, and shell characters pass through unchanged.
TEST_F(SwapStartTest, ParametersAreCutTo126AndSplitAtBlanks) {
  std::string longWord(200, 'x');
  for (bool noSwap : {false, true}) {
    ProgramStarter starter(image_, machine());
    starter.run("PROG", "a;b  $(c) " + longWord, noSwap);
    EXPECT_EQ(seen_.arguments, (std::vector<std::string>{"a;b", "$(c)", std::string(116, 'x')}));
  }
}

// A missing program is reported without calling runProgram. When the start itself fails, the image
// has already been away and must be back before the error is returned.
TEST_F(SwapStartTest, StartResults) {
  ProgramStarter starter(image_, machine());
  EXPECT_EQ(starter.run("MISSING", "", false), kStartNotFound);
  EXPECT_FALSE(seen_.ran);
  result_ = kStartNoMemory;
  EXPECT_EQ(starter.run("PROG", "", false), kStartNoMemory);
  EXPECT_TRUE(image_.intact());
}

// Two of the four pages are copied before a map fails. The image is released only after a complete
// save, so it is still in place.
TEST_F(SwapStartTest, AFailedSaveRunsNothing) {
  ems_.mapsBeforeFailure = 2;
  ProgramStarter starter(image_, machine());
  EXPECT_EQ(starter.run("PROG", "", false), SwapStart::kNotAttempted);
  EXPECT_FALSE(seen_.ran);
  EXPECT_TRUE(image_.intact());
  EXPECT_EQ(ems_.pagesInUse(), 0);
}

TEST_F(SwapStartTest, NothingToSaveStartsDirectly) {
  FakeImage empty(0);
  ProgramStarter starter(empty, machine());
  EXPECT_EQ(starter.run("PROG", "", false), 0);
  EXPECT_TRUE(seen_.ran);
  EXPECT_TRUE(swapFiles().empty());
}

using SwapStartDeathTest = SwapStartTest;

TEST_F(SwapStartDeathTest, AnImageThatCannotComeBackEndsTheViewer) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ems_.present = false;
  // Only 10 bytes are left, so the first piece comes back short and the read fails.
  whileRunning_ = [](const std::string& swapFile) { std::filesystem::resize_file(swapFile, 10); };
  EXPECT_EXIT(ProgramStarter(image_, machine()).run("PROG", "", false),
              ::testing::ExitedWithCode(kExitSwapFileLost), "");
  // The length stays right here: byte 5 changes from 35 to 63, and only the fingerprint tells.
  whileRunning_ = [](const std::string& swapFile) {
    std::fstream file(swapFile, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(5);
    file.put('?');
  };
  EXPECT_EXIT(ProgramStarter(image_, machine()).run("PROG", "", false),
              ::testing::ExitedWithCode(kExitSwapFileLost), "");
  EXPECT_TRUE(swapFiles().empty());  // nothing of the viewer's memory is left behind
}

// The save uses four of the five maps. The way back gets one page and fails at its second, so
// start ends the process with the status for expanded memory.
TEST_F(SwapStartDeathTest, ExpandedMemoryThatFailsOnTheWayBackEndsTheViewer) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ems_.mapsBeforeFailure = 5;  // four pages out, then the first map back fails
  EXPECT_EXIT(ProgramStarter(image_, machine()).run("PROG", "", false),
              ::testing::ExitedWithCode(kExitExpandedMemoryLost), "");
}

}  // namespace
}  // namespace lectern
