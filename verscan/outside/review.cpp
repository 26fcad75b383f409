#include "review.h"

#include <optional>
#include <string>

#include "command_lines.h"
#include "pc/dos.h"
#include "verscan/screen/look.h"
#include "verscan/screen/screen.h"
#include "verscan/screen/screen_form.h"

namespace verscan {
namespace {

constexpr std::string_view kAnswerFile = "FILELIST";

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

// The chooser's answer: the first 12 characters of the first line of
// FILELIST, which is deleted once read. Nothing when there is no answer.
std::optional<FileNameField> takeAnswer(VerscanState& state) {
  state.bookFileName = kAnswerFile;
  std::optional<std::string> text = pc::dos::readFile(state.bookFileName.trimmed());
  if (!text) return std::nullopt;
  pc::dos::remove(state.bookFileName.trimmed());
  std::string_view firstLine = std::string_view(*text).substr(0, text->find_first_of("\r\n"));
  FileNameField name(firstLine);
  if (firstLine.empty() || name.isBlank()) return std::nullopt;
  return name;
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

void ReviewFlow(VerscanState& state) {
  ClearScreen();
  writeGuideLines();
  RunCommand(ChooseCommand());
  if (std::optional<FileNameField> name = takeAnswer(state)) {
    KeyCode code = askViewOrEdit(*name);
    RunCommand(code == KeyCode::F1 ? KalamCommand(*name) : ReviewSeeCommand(*name));
    ClearScreen();
  }
  state.bookFileName.blank();
}

}  // namespace verscan
