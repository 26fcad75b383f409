#include "manual_print.h"

#include <charconv>
#include <cstdio>

#include "output_range.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/printer.h"
#include "printer_codes.h"
#include "screenkit/screen_write.h"

namespace lectern {
namespace {

constexpr int kDefaultPageLength = 66;
constexpr int kShortestPage = 13;
constexpr int kLongestPage = 199;
// Lines of a sheet that hold no manual text: the page top and the foot.
constexpr int kPageTopLines = 6;
constexpr int kPageFootLines = 6;
constexpr std::string_view kLineEnd = "\r\n";
// The printer type question, without its default letter.
const std::string kTypeQuestion = " <H>ewlett Packard laser, <E>pson dot matrix, or <P>lain text printer ? ";

struct PrintSettings {
  PrinterType type = PrinterType::kEpson;
  int pageLength = kDefaultPageLength;
  LineRange range;
  bool pause = false;
};

// A whole number as the page length field may hold it; nullopt when the text
// is not one.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last || value < -32768 || value > 32767) return std::nullopt;
  return value;
}

// Asks everything a print needs; nullopt when the reader pressed Esc.
std::optional<PrintSettings> AskSettings(Viewer& viewer, PrintMemory& memory) {
  PrintSettings settings;
  // A printer command is most likely a spooler's text queue, where printer
  // codes print as stray letters.
  const bool command = pc::Printer::isCommand();
  uint8_t type = viewer.choicePrompt(command ? kTypeQuestion + "P " : kTypeQuestion + "E ", "\r\033EHP", false);
  viewer.redrawBars();
  if (type == keys::kEsc) return std::nullopt;
  if (type == keys::kEnter) type = command ? 'P' : 'E';
  settings.type = type == 'H' ? PrinterType::kHewlettPackard : type == 'P' ? PrinterType::kPlainText : PrinterType::kEpson;
  // A text that is no number shows 66 and asks again, as does a number out of range.
  for (bool valid = false; !valid;) {
    auto range = AskOutputRange(viewer);
    if (!range) return std::nullopt;
    settings.range = *range;
    FieldResult field = viewer.promptField("Printing page length: ", std::to_string(settings.pageLength));
    if (field.cancelled()) return std::nullopt;
    auto number = WholeNumber(field.text);
    settings.pageLength = number.value_or(kDefaultPageLength);
    valid = number && settings.pageLength >= kShortestPage && settings.pageLength <= kLongestPage;
  }
  viewer.redrawBars();
  viewer.yesNoQuestion("Pause after each page", settings.pause);
  // Plain text has its box characters in ASCII anyway.
  if (settings.type != PrinterType::kPlainText) {
    viewer.yesNoQuestion("Use alternative line drawing characters", memory.alternativeLines);
  }
  return settings;
}

// One print run over the chosen lines.
class PrintJob {
 public:
  PrintJob(Viewer& viewer, PrintMemory& memory, const PrintSettings& settings, pc::Printer& printer)
      : viewer_(viewer), memory_(memory), settings_(settings), printer_(printer) {}

  void run() {
    showPrintingBar();
    send(PageLengthCommand(settings_.type, settings_.pageLength));
    sendPageTop();
    const ManuscriptStore& store = viewer_.store();
    for (int n = settings_.range.first; n <= settings_.range.last; ++n) {
      if (!flush() || escPressed()) return;
      if (linesOnPage_ == settings_.pageLength - kPageTopLines - kPageFootLines) {
        finishSheet();
        if (stopped_) return;
      }
      auto line = LineForOutput(store, n);
      if (!line) continue;
      line_ = n;
      send(viewer_.state().margin);
      for (char c : line->text) {
        sendCharacter(c);
        if (stopped_) return;
      }
      send(kLineEnd);
      ++linesOnPage_;
    }
    for (int i = settings_.pageLength - kPageTopLines - linesOnPage_; i > 0; --i) send(kLineEnd);
    flush();
  }

 private:
  void showPrintingBar() { screenkit::PutText(1, viewer_.rows(), 0x1E, "  PRINTING (press Esc to cancel)  "); }

  bool escPressed() {
    if (!pc::keyboard().ready()) return false;
    return viewer_.readKey().is(keys::kEsc);
  }

  void send(std::string_view bytes) { pending_.append(bytes); }
  // A printer that fails takes no more, and the print goes on to its end
  // (the failure is told then); false when the print was stopped while the
  // printer kept it waiting.
  bool flush() {
    if (!pending_.empty()) printer_.write(pending_);
    pending_.clear();
    stopped_ = stopped_ || printer_.stopped();
    return !stopped_;
  }

  void sendPageTop() {
    char top[80];
    std::snprintf(top, sizeof top, "%73d.", page_);
    send(top);
    for (int i = 0; i < kPageTopLines; ++i) send(kLineEnd);
    linesOnPage_ = 0;
  }

  // After the sheet is finished: the next page, unless the reader stops here.
  void endPage() {
    ++page_;
    if (settings_.pause) {
      if (!flush()) return;
      viewer_.yesNoQuestion("Continue with next page", memory_.continueAnswer);
      if (!memory_.continueAnswer) {
        stopped_ = true;
        return;
      }
      showPrintingBar();
    }
    sendPageTop();
  }

  // The sheet is full: HP moves down its last six lines, the others feed it out.
  void finishSheet() {
    if (settings_.type == PrinterType::kHewlettPackard) {
      for (int i = 0; i < kPageFootLines; ++i) send(kLineEnd);
    } else {
      send("\f");
    }
    endPage();
  }

  void pageBreak() {
    send("\f");
    endPage();
  }

  void sendCharacter(char c) {
    auto code = static_cast<uint8_t>(c);
    if (auto command = HighlightCommand(settings_.type, code)) {
      send(*command);
    } else if (code == '\t') {
      send("        ");
    } else if (code == '\r') {
      send(kLineEnd);
    } else if (code == '\f') {
      pageBreak();
    } else if (code == '~') {
      if (!beforeFirstSection() && linesOnPage_ > 0) pageBreak();
    } else if (settings_.type == PrinterType::kPlainText) {
      pending_ += PlainTextCharacter(c);
    } else {
      pending_.push_back(memory_.alternativeLines ? AlternativeLineCharacter(c) : c);
    }
  }

  bool beforeFirstSection() const {
    const ManuscriptStore& store = viewer_.store();
    return store.sectionCount() > 0 && line_ == store.sectionStart(1) - 1;
  }

  Viewer& viewer_;
  PrintMemory& memory_;
  const PrintSettings& settings_;
  pc::Printer& printer_;
  std::string pending_;
  int page_ = 1;
  int linesOnPage_ = 0;
  int line_ = 0;
  bool stopped_ = false;
};

// The message row holds "  ", the text and ".  Press Esc.  ".
constexpr std::size_t kLongestMessage = 80 - 17;

void ReportNotReady(Viewer& viewer, const pc::Printer* printer = nullptr) {
  pc::beep();
  std::string_view text = "Printer not ready";
  viewer.pressEscMessage(printer != nullptr ? printer->told(text, kLongestMessage) : std::string(text));
}

}  // namespace

void PrintManual(Viewer& viewer, PrintMemory& memory) {
  if (!pc::Printer::ready()) return ReportNotReady(viewer);
  auto settings = AskSettings(viewer, memory);
  if (!settings) return;
  // Opened for this print only, so that a printer command gets one job a print.
  pc::Printer printer;
  if (!printer.isOpen()) return ReportNotReady(viewer);
  PrintJob(viewer, memory, *settings, printer).run();
  bool printed = printer.close();
  viewer.redrawBars();
  if (printer.stopped()) {
    viewer.pressEscMessage("Printing cancelled");
  } else if (!printed) {
    ReportNotReady(viewer, &printer);
  }
}

}  // namespace lectern
