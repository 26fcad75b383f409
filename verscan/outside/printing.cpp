#include "printing.h"

#include <optional>

#include "pc/dos.h"
#include "pc/printer.h"
#include "verscan/screen/digit_counter.h"
#include "verscan/screen/screen.h"

namespace verscan {
namespace {

constexpr std::string_view kAdvanceLine = "\r\n";
constexpr std::string_view kEjectPage = "\f";
constexpr unsigned kLinesPerPage = 54;
constexpr unsigned kFirstLineOfPrint = 70;  // the counter starts at 80

std::string_view withoutTrailingBlanks(std::string_view line) {
  auto end = line.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

// Splits off the next line (without its CR LF or LF); nothing at the end.
std::optional<std::string_view> nextLine(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  auto end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

void showPrompt() {
  for (int row = 10; row <= 12; ++row) ShowBlanks(row, 15, 51);
  ShowText(23, 18, "HIT ENTER WHEN PRINTER READY OR ESC TO ABORT!", Look::Message);
}

}  // namespace

std::string PrintedPages(std::string_view fileText) {
  fileText = fileText.substr(0, fileText.find('\x1A'));
  std::string out;
  DigitCounter<2> pageLine(80);
  while (auto line = nextLine(fileText)) {
    pageLine.increment();
    unsigned n = pageLine.value();
    if (n > kLinesPerPage && n < kFirstLineOfPrint) {
      // The blank lines of a page end and of a new page's top margin.
      out += kAdvanceLine;
      out += kEjectPage;
      for (int i = 0; i < 3; ++i) out += kAdvanceLine;
      pageLine.setValue(1);
    } else if (n >= kFirstLineOfPrint) {
      pageLine.setValue(1);
    }
    out += kAdvanceLine;
    out += withoutTrailingBlanks(*line);
  }
  if (!out.empty()) out += kAdvanceLine;
  return out;
}

void PrintResultFile(const FixedText<12>& name) {
  showPrompt();
  if (WaitKey() == KeyCode::Esc) return;
  ShowBlanks(23, 1, 80);
  // A file that has gone prints nothing.
  std::string pages = PrintedPages(pc::dos::readFile(name.trimmed()).value_or(""));
  if (pages.empty()) return;
  pc::Printer printer;  // Esc ends a print the printer keeps waiting
  bool printed = printer.isOpen() && printer.write(pages);
  printed = printer.close() && printed;
  if (printed) return;
  if (printer.stopped()) {
    ShowText(23, 18, "PRINTING CANCELLED. HIT ENTER.", Look::Message);
  } else {
    ShowText(23, 18, "PRINTING FAILED. CHECK THE PRINTER AND HIT ENTER.", Look::Message);
    // What the printer command said, as far as the row holds it.
    ShowText(24, 18, std::string_view(printer.complaint()).substr(0, 80 - 17), Look::Message);
  }
  WaitKey();
  ShowBlanks(23, 1, 80);
  ShowBlanks(24, 1, 80);
}

}  // namespace verscan
