/*
 * Shows the candidate files as a pick list below the caller's three rows and turns the choice into
 * an answer file. RunChoose parses the arguments before it starts the screen, so that a usage
 * error still goes to the plain console. It then passes the directory listing through Candidates
 * to PickFile. A picked name goes to WriteAnswer, while leaving without one removes the answer of
 * an earlier run. The exit status tells the caller whether the answer file can be taken for this
 * run's.
 */
#include "chooser.h"

#include <ctime>

#include "candidates.h"
#include "choose_arguments.h"
#include "pc/machine.h"
#include "screenkit/screen_kit.h"

namespace choose {
namespace {

constexpr int kFirstFreeRow = 4;  // rows 1 to 3 belong to the caller
constexpr int kListTop = 6;
constexpr int kMostRowsShown = 15;

std::string whenModified(int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

std::string sizeText(long long size) {
  std::string digits = std::to_string(size);
  // Commas go in from the right, so an insertion never shifts a place still to come: 1234567 gets
  // one at 4, then at 1, and becomes 1,234,567. The test at > 0 keeps 123456 from starting with a
  // comma.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return screenkit::JustifyRight(digits, 11, ' ');
}

std::string entryLine(const pc::dos::DirectoryEntry& file) {
  return screenkit::JustifyLeft(file.name, static_cast<uint8_t>(kLongestName), ' ') + "  " + whenModified(file.modified) + sizeText(file.size);
}

void drawGuide(int row, std::string_view text) {
  bool colour = screenkit::ScreenIsColour();
  screenkit::PutCentred(1, 80, row, colour ? 11 : 7, 0, text);
}

void clearOwnRows() { screenkit::ClearArea(1, kFirstFreeRow, 80, screenkit::ScreenRows, 7, 0); }

void showNothingToChoose() {
  bool colour = screenkit::ScreenIsColour();
  screenkit::DrawPanel(25, 9, 56, 13, colour ? 14 : 15, colour ? 1 : 0, 2);
  screenkit::PutCentred(26, 55, 11, 15, colour ? 1 : 0, "No files to review");
  drawGuide(screenkit::ScreenRows, "Hit any key to go back.");
  screenkit::ReadKeyCode();
}

// Made only where nothing stands: a link planted under that name is never
// written through; a leftover (or a link) is removed first.
pc::dos::File CreateNewAnswer() {
  auto file = pc::dos::File::create(kNewAnswerFile, pc::dos::Create::kExclusive);
  // Only a name that already exists leads to a removal and a second try; another error is returned
  // as it is. The second try is exclusive too, so it fails if the name has come back in between.
  if (file || file.error() != pc::dos::kFileExists || pc::dos::remove(kNewAnswerFile) != pc::dos::kOk) return file;
  return pc::dos::File::create(kNewAnswerFile, pc::dos::Create::kExclusive);
}

}  // namespace

std::optional<std::string> PickFile(const std::vector<pc::dos::DirectoryEntry>& files) {
  clearOwnRows();
  screenkit::HideCursor();
  if (files.empty()) {
    showNothingToChoose();
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (const auto& file : files) lines.push_back(entryLine(file));
  drawGuide(kFirstFreeRow + 1, "Name           Written              Bytes");
  drawGuide(screenkit::ScreenRows, "\x18\x19 PgUp PgDn Home End move    Enter picks    Esc leaves");
  screenkit::StartPickList();
  screenkit::Pick.topRow = kListTop;
  // On 25 rows there is room for 25 - 6 - 2 = 17 entries, so the limit of 15 holds; below 23 rows
  // the list shrinks to stay clear of the guide in the last row.
  screenkit::Pick.visibleRows = std::min(kMostRowsShown, screenkit::ScreenRows - kListTop - 2);
  screenkit::Pick.markingAllowed = false;
  screenkit::PickList(lines, 80);
  uint8_t last = screenkit::PickResult.lastKey;
  if (last == screenkit::code::kEsc || last == screenkit::code::kRightButton) return std::nullopt;
  // The list counts its entries from 1, and lines was filled in the order of files, so one less is
  // the index.
  return files.at(static_cast<std::size_t>(screenkit::PickResult.chosen - 1)).name;
}

bool WriteAnswer(const std::string& name) {
  // The old answer is replaced only by a completely written new one.
  auto file = CreateNewAnswer();
  // Each step runs only if the one before it worked, and the replacement waits for a successful
  // close.
  bool written = file && file.writeAll(name + "\r\n") && file.close();
  if (written && pc::dos::replace(kNewAnswerFile, kAnswerFile) == pc::dos::kOk) return true;
  pc::dos::remove(kNewAnswerFile);
  return false;
}

int RunChoose(std::span<const std::string> arguments) {
  std::string error;
  std::optional<ChooseArguments> parsed = ParseChooseArguments(arguments, &error);
  if (!parsed) {
    pc::consoleWrite("choose: " + error + "\nUsage: choose [/OPTIONS][(PATTERN ...)]\n");
    return 2;
  }
  screenkit::StartScreenKit();
  std::optional<std::string> picked = PickFile(Candidates(pc::dos::listDirectory(), parsed->leftOut));
  if (!picked) {
    // An answer left over from an earlier run must not pass for this one's.
    pc::dos::Error removed = pc::dos::remove(kAnswerFile);
    // An answer that was not there to remove is as good as one removed.
    return removed == pc::dos::kOk || removed == pc::dos::kFileNotFound ? 0 : kNoAnswerWritten;
  }
  return WriteAnswer(*picked) ? 0 : kNoAnswerWritten;
}

}  // namespace choose
