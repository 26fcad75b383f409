#include "review.h"

#include <algorithm>
#include <optional>
#include <string>

#include "pc/dos.h"
#include "verscan/screen/look.h"
#include "verscan/screen/screen.h"
#include "verscan/screen/screen_form.h"

namespace verscan {
namespace {

constexpr std::string_view kAnswerFile = "FILELIST";
// The chooser's exit status when FILELIST could not be written or an old
// one could not be removed (a directory that cannot be written).
constexpr int kChooserCouldNotAnswer = 1;

// The chooser draws its list below these; they stay visible.
void writeGuideLines() {
  const FixedText<52> lines[] = {
      FixedText<52>("Use Arrow and Page Keys to Highlight the review File"),
      FixedText<52>("        that you need and hit the ENTER key"),
      FixedText<52>("  or  hit ESC to bypass prior Search Files review.  "),
  };
  const std::string attributes(52, static_cast<char>(kBrightWhite));
  for (int row = 1; row <= 3; ++row) {
    WriteScreenCells((row - 1) * 80 + 14, 52, lines[row - 1].view(), attributes);
  }
}

// A failure is said on row 25 and waited on, so it is seen before the
// review goes on.
void sayWhatFailed(const std::string& what) {
  const std::string message = what + " HIT ENTER.";
  ShowBlanks(25, 1, 80);
  ShowText(25, std::max(1, 41 - static_cast<int>(message.size()) / 2), message, Look::Message);
  WaitKey();
  ShowBlanks(25, 1, 80);
}

std::string errorWords(int dosError) {
  switch (dosError) {
    case pc::dos::kFileNotFound:
    case pc::dos::kPathNotFound: return "NOT FOUND";
    case pc::dos::kAccessDenied: return "ACCESS DENIED";
    case pc::dos::kNotEnoughMemory: return "NOT ENOUGH MEMORY";
    default: return "DOS ERROR " + std::to_string(dosError);
  }
}

// Runs an outside program; true when it ran. One that could not be started
// is named with the reason.
bool runOrSay(std::string_view program, std::string_view commandLine, pc::RunResult* outcome = nullptr) {
  pc::RunResult ran = RunCommandWithOutcome(commandLine);
  if (outcome != nullptr) *outcome = ran;
  if (ran.started) return true;
  sayWhatFailed("CANNOT START " + std::string(program) + ": " + errorWords(ran.dosError) + ".");
  return false;
}

// The chooser's answer, when it gave one. A chooser that did not run or
// failed chose nothing: a FILELIST left from before is not its answer.
// The answer file is deleted once read, whatever it held.
std::optional<FileNameField> chooseFile(VerscanState& state) {
  pc::RunResult chooser;
  if (!runOrSay("choose", ChooseCommand(), &chooser)) return std::nullopt;
  if (chooser.status == kChooserCouldNotAnswer) {
    sayWhatFailed("choose COULD NOT WRITE FILELIST IN THIS DIRECTORY.");
    return std::nullopt;
  }
  if (chooser.status != 0) {
    sayWhatFailed("choose FAILED WITH STATUS " + std::to_string(chooser.status) + ".");
    return std::nullopt;
  }
  state.bookFileName = kAnswerFile;
  std::optional<std::string> text = pc::dos::readFile(state.bookFileName.trimmed());
  if (!text) return std::nullopt;
  if (pc::dos::Error error = pc::dos::remove(state.bookFileName.trimmed()); error != pc::dos::kOk)
    sayWhatFailed("CANNOT DELETE FILELIST: " + errorWords(error) + ".");
  return ChosenName(*text);
}

KeyCode askViewOrEdit(FileNameField& name) {
  ClearScreen();
  FixedText<1> answer;
  ScreenForm form;
  form.text(10, 1, " Chosen file=")
      .text(10, 14, name.view(), Look::Heading)
      .blanks(10, 26, 4)
      .text(10, 30, "==> Hit ENTER to View it.....Hit F1 to Edit it <==")
      .text(10, 38, "ENTER", Look::Emphasis)
      .text(10, 63, "F1", Look::Emphasis)
      .field(25, 80, answer, Look::Plain);
  return form.read();
}

}  // namespace

std::optional<FileNameField> ChosenName(std::string_view answerText) {
  // No file name holds a NUL: it ends the line as well (a binary file).
  constexpr std::string_view kLineEnds("\r\n\0", 3);
  std::string_view firstLine = answerText.substr(0, answerText.find_first_of(kLineEnds));
  FileNameField name(firstLine);
  if (name.isBlank()) return std::nullopt;
  return name;
}

void ReviewFlow(VerscanState& state) {
  ClearScreen();
  writeGuideLines();
  if (std::optional<FileNameField> name = chooseFile(state)) {
    if (askViewOrEdit(*name) == KeyCode::F1) {
      runOrSay("KALAM", KalamCommand(*name));
    } else {
      runOrSay("SEE", ReviewSeeCommand(*name));
    }
    ClearScreen();
  }
  state.bookFileName.blank();
}

}  // namespace verscan
