#include "review.h"

#include <optional>
#include <string>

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

// The answer file is deleted once read, whatever it held.
std::optional<FileNameField> takeAnswer(VerscanState& state) {
  state.bookFileName = kAnswerFile;
  std::optional<std::string> text = pc::dos::readFile(state.bookFileName.trimmed());
  if (!text) return std::nullopt;
  pc::dos::remove(state.bookFileName.trimmed());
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
  RunCommand(ChooseCommand());
  if (std::optional<FileNameField> name = takeAnswer(state)) {
    KeyCode code = askViewOrEdit(*name);
    RunCommand(code == KeyCode::F1 ? KalamCommand(*name) : ReviewSeeCommand(*name));
    ClearScreen();
  }
  state.bookFileName.blank();
}

}  // namespace verscan
