/*
 * Prints headings and verses as lines of UTF-8. Text stays in the PC character set, one byte to a
 * character, until Line converts it, so folding is done before any character takes several bytes.
 * Line also notes that something was printed, which is what puts a blank line before later
 * headings.
 */
#include "verse_output.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

#include "folded_lines.h"
#include "pc/cp437.h"

namespace commandline {
namespace {

constexpr int kDefaultWidth = 80;

}  // namespace

void VerseOutput::Line(std::string_view pcText) {
  std::string utf8;
  utf8.reserve(pcText.size() + 8);
  for (char c : pcText) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += pc::cp437ToUtf8(byte);
    }
  }
  utf8 += '\n';
  out_ << utf8;
  printed_ = true;
}

// A blank line sets headings off from the verses before them.
void VerseOutput::Headings(std::initializer_list<std::string_view> lines) {
  if (printed_) Line("");
  for (std::string_view line : lines) Line(line);
}

void VerseOutput::Verse(std::string_view reference, std::string_view text) {
  const std::string lead = std::string(reference) + " ";
  if (width_ <= 0) {
    Line(lead + std::string(text));
    return;
  }
  for (const std::string& line : FoldedLines(lead, text, static_cast<std::size_t>(width_))) Line(line);
}

int TerminalWidth() {
  // The call fails when standard output is no terminal, and then COLUMNS is asked; a value there
  // that is no number gives 0 and is passed over.
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  if (const char* columns = std::getenv("COLUMNS")) {
    const int width = std::atoi(columns);
    if (width > 0) return width;
  }
  return kDefaultWidth;
}

}  // namespace commandline
