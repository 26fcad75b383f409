#include "viewer.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "formats/result_header.h"
#include "look.h"
#include "pc/dos.h"
#include "pc/machine.h"
#include "pc/mouse.h"
#include "pc/scan_codes.h"
#include "pc/text_title.h"
#include "pc/video.h"
#include "prompt.h"
#include "screenkit/boxes.h"
#include "screenkit/cursor.h"
#include "screenkit/screen_write.h"

namespace see {
namespace {

constexpr char kBar = static_cast<char>(0xB3);  // │
// Right and Left move by this many columns, as far as the longest line shown.
constexpr std::size_t kColumnStep = 1;
// Files up to this size are counted through at once, so the title can say "of N".
constexpr std::size_t kCountAtOnce = 1 << 20;
constexpr uint8_t kDoubleFrame = 2;
// A find shows its line with this many lines above it.
constexpr std::size_t kLinesAboveFound = 2;
// ... and, when it must scroll sideways to it, this many columns before it.
constexpr std::size_t kColumnsBeforeFound = 10;
// The lines a result file's header box takes.
constexpr std::size_t kHeaderLines = 7;

using pc::Held;
using pc::NamedKey;
namespace scan = pc::scan;
using screenkit::PutText;

void scrollByWheel(Viewer& viewer, int notches) {
  pc::Key line = pc::pairOf(notches < 0 ? NamedKey::kUp : NamedKey::kDown);
  for (int i = 0; i < pc::kLinesPerNotch * std::abs(notches); ++i) viewer.handle(line);
}

void fillRow(int row, uint8_t attribute) { PutText(1, row, attribute, std::string(pc::Video::kColumns, ' ')); }

// A key named on the key line, and what it does.
struct KeyHelp {
  std::string_view keys;
  std::string_view action;
};

void drawKeyLine(int row, bool book) {
  static constexpr KeyHelp kText[] = {
      {"\x18\x19 PgUp PgDn Home End", "Move"}, {"F /", "Find"}, {"N F3", "Next"}, {"G", "Line"}, {"Esc F10", "Leave"}};
  static constexpr KeyHelp kBook[] = {{"\x18\x19 PgUp/Dn", "Move"}, {"F /", "Find"}, {"N F3", "Next"}, {"G", "Go to"},
                                      {"^PgUp/Dn", "Chapter"},      {"Esc", "Leave"}};
  const Look& l = look();
  fillRow(row, l.keys);
  int column = 2;
  bool first = true;
  for (const KeyHelp& k : book ? std::span<const KeyHelp>(kBook) : std::span<const KeyHelp>(kText)) {
    if (!first) {
      PutText(column, row, l.keys, std::string(1, kBar));
      column += 2;
    }
    first = false;
    PutText(column, row, l.keyNames, k.keys);
    column += static_cast<int>(k.keys.size()) + 1;
    PutText(column, row, l.keys, k.action);
    column += static_cast<int>(k.action.size()) + 1;
  }
}

// " SEE │ NAME ......... position"; a long name gives way to the position.
void drawTitleBar(std::string_view name, std::string_view position) {
  const Look& l = look();
  fillRow(1, l.title);
  PutText(2, 1, l.title, "SEE");
  PutText(6, 1, l.title, std::string(1, kBar));
  std::size_t room = static_cast<std::size_t>(std::max(0, pc::Video::kColumns - static_cast<int>(position.size()) - 9));
  PutText(8, 1, l.titleName, name.substr(0, room));
  PutText(pc::Video::kColumns - static_cast<int>(position.size()) + 1, 1, l.title, position);
}

// A double-framed box in the middle of the screen.
void drawMessage(std::string_view text) {
  const Look& l = look();
  auto fore = static_cast<uint8_t>(l.message & 0x0F);
  auto back = static_cast<uint8_t>(l.message >> 4);
  int width = std::min(static_cast<int>(text.size()) + 6, pc::Video::kColumns);
  int left = (pc::Video::kColumns - width) / 2 + 1;
  int right = left + width - 1;
  int top = pc::video().rows() / 2 - 1;
  screenkit::DrawFrame(left, top, right, top + 2, fore, back, kDoubleFrame);
  screenkit::ClearArea(left + 1, top + 1, right - 1, top + 1, fore, back);
  PutText(left + 3, top + 1, l.message, text.substr(0, static_cast<std::size_t>(width - 6)));
}

// The screen for a file that cannot be shown; waits for a key.
void showFailure(std::string_view name, std::string_view text) {
  const Look& l = look();
  drawTitleBar(name, "");
  for (int row = 2; row < pc::video().rows(); ++row) fillRow(row, l.text);
  fillRow(pc::video().rows(), l.keys);
  PutText(3, pc::video().rows(), l.keys, "Press a key to leave");
  drawMessage(text);
  pc::keyboard().read();
}

}  // namespace

Viewer::Viewer(std::string name, std::string_view text) : name_(std::move(name)), lines_(text), places_(lines_) {
  if (text.size() <= kCountAtOnce) lines_.count();
  std::vector<std::string_view> header;
  for (std::size_t i = 0; i < kHeaderLines && lines_.has(i); ++i) header.push_back(lines_.line(i));
  searchWords_ = formats::ResultHeaderWords(header);
}

void Viewer::cutTo(std::size_t size) {
  if (size >= lines_.size()) return;
  lines_.cutTo(size);
  if (size <= kCountAtOnce) lines_.count();
  top_ = std::min(top_, lastTop());
}

std::size_t Viewer::pageRows() const { return static_cast<std::size_t>(pc::video().rows() - 2); }

std::size_t Viewer::lastTop() {
  std::size_t count = lines_.count();
  return count > pageRows() ? count - pageRows() : 0;
}

bool Viewer::canScrollRight() {
  std::size_t edge = left_ + pc::Video::kColumns - 1;
  for (std::size_t i = 0; i < pageRows(); ++i) {
    if (!lines_.has(top_ + i)) break;
    if (reachesPast(lines_.line(top_ + i), edge)) return true;
  }
  return false;
}

void Viewer::drawTitle() {
  std::string position;
  if (lines_.countKnown() && lines_.count() == 0) {
    position = "Empty file";
  } else {
    std::size_t last = top_;
    while (last + 1 < top_ + pageRows() && lines_.has(last + 1)) ++last;
    position = "Line " + std::to_string(top_ + 1) + "-" + std::to_string(last + 1);
    position += lines_.countKnown() ? " of " + std::to_string(lines_.count())
                                    : "  " + std::to_string(lines_.percentAt(top_)) + "%";
  }
  position += std::string(" ") + kBar + " Col " + std::to_string(left_ + 1) + " ";
  // Started on a text by the launcher, the title names it after the file.
  std::string title = pc::textTitle();
  drawTitleBar(title.empty() ? name_ : name_ + " \xFA " + title, position);
}

void Viewer::drawText() {
  const Look& l = look();
  std::vector<unsigned char> cells;
  for (std::size_t i = 0; i < pageRows(); ++i) {
    int row = static_cast<int>(i) + 2;
    cells.assign(pc::Video::kColumns, ' ');
    if (lines_.has(top_ + i)) lineCells(lines_.line(top_ + i), left_, pc::Video::kColumns, cells);
    PutText(1, row, l.text, std::string(cells.begin(), cells.end()));
    if (lines_.has(top_ + i)) markRow(row, top_ + i);
  }
}

// The search words of a result file below its header, and the place found.
void Viewer::markRow(int row, std::size_t line) {
  const std::string_view text = lines_.line(line);
  if (line >= kHeaderLines)
    for (const Span& span : WholeWords(text, searchWords_)) markSpan(row, text, span, look().words);
  if (found_ && found_->line == line) markSpan(row, text, {found_->byte, findText_.size()}, look().found);
}

void Viewer::markSpan(int row, std::string_view text, Span span, uint8_t attribute) {
  const std::size_t from = std::max(columnOf(text, span.begin), left_);
  const std::size_t to = std::min(columnOf(text, span.begin + span.length), left_ + pc::Video::kColumns);
  if (from < to)
    screenkit::PaintCells(static_cast<int>(from - left_) + 1, row, attribute, static_cast<uint8_t>(to - from));
}

void Viewer::showLine(std::size_t line, std::size_t above) {
  top_ = std::min(line > above ? line - above : 0, lastTop());
}

// From the line shown at the top, or on from the place found last while it
// is on the page.
void Viewer::find(bool again) {
  if (!again || findText_.empty()) {
    std::optional<std::string> text = AskOnKeyLine("Find: ");
    if (!text || text->empty()) return;
    findText_ = *text;
  }
  Place from{top_, 0};
  if (again && found_ && found_->line >= top_ && found_->line < top_ + pageRows())
    from = {found_->line, found_->byte + 1};
  found_ = FindText(lines_, findText_, from);
  if (!found_) {
    pc::beep();
    return;
  }
  showLine(found_->line, kLinesAboveFound);
  const std::size_t column = columnOf(lines_.line(found_->line), found_->byte);
  if (column < left_ || column + findText_.size() > left_ + pc::Video::kColumns)
    left_ = column > kColumnsBeforeFound ? column - kColumnsBeforeFound : 0;
}

// A line number; in a book file a chapter or chapter:verse.
void Viewer::goTo() {
  std::optional<std::string> answer =
      AskOnKeyLine(places_.IsBook() ? "Go to chapter or chapter:verse: " : "Go to line: ");
  if (!answer || answer->empty()) return;
  std::optional<std::size_t> line;
  if (places_.IsBook()) {
    line = places_.LineOf(*answer);
  } else {
    const std::size_t number = std::strtoul(answer->c_str(), nullptr, 10);
    if (number > 0 && answer->find_first_not_of("0123456789") == std::string::npos && lines_.has(number - 1))
      line = number - 1;
  }
  if (line) {
    showLine(*line, 0);
  } else {
    pc::beep();
  }
}

void Viewer::draw() {
  drawTitle();
  drawText();
  drawKeyLine(pc::video().rows(), places_.IsBook());
}

bool Viewer::handle(pc::Key key) {
  if (key.ascii == 27 || key == pc::pairOf(NamedKey::kF10)) return false;  // Esc however typed, F10
  switch (key.ascii) {
    case 'F':
    case 'f':
    case '/':
      find(false);
      return true;
    case 'N':
    case 'n':
      find(true);
      return true;
    case 'G':
    case 'g':
      goTo();
      return true;
    default:
      break;
  }
  if (key.ascii != 0) return true;
  std::size_t page = pageRows();
  switch (key.scan) {
    case pc::scanOf(NamedKey::kF3):
      find(true);
      break;
    case pc::scanOf(NamedKey::kPgDn, Held::kCtrl):
      if (auto next = places_.NextChapter(top_)) showLine(*next, 0);
      break;
    case pc::scanOf(NamedKey::kPgUp, Held::kCtrl):
      if (auto previous = places_.PreviousChapter(top_)) showLine(*previous, 0);
      break;
    case scan::kUp:
      if (top_ > 0) --top_;
      break;
    case scan::kDown:
      if (lines_.has(top_ + page)) ++top_;
      break;
    case scan::kPgUp:
      top_ = top_ > page ? top_ - page : 0;
      break;
    case scan::kPgDn: {  // keeping the last page full
      std::size_t next = top_ + page;
      if (!lines_.has(next + page - 1)) next = lastTop();  // the end is found already: counting is cheap
      top_ = std::max(top_, next);
      break;
    }
    case scan::kHome:
    case pc::scanOf(NamedKey::kHome, Held::kCtrl):
      top_ = 0;
      left_ = 0;
      break;
    case scan::kEnd:
    case pc::scanOf(NamedKey::kEnd, Held::kCtrl):
      top_ = lastTop();
      break;
    case scan::kLeft:
      left_ = left_ > kColumnStep ? left_ - kColumnStep : 0;
      break;
    case scan::kRight:
      if (canScrollRight()) left_ += kColumnStep;
      break;
    default:
      break;
  }
  return true;
}

int RunSee(std::string_view name) {
  screenkit::StartScreenWriting();
  screenkit::HideCursor();  // no cursor in a viewer
  pc::dos::MappedFile file = pc::dos::MappedFile::open(name);
  if (!file) {
    bool missing = file.error() == pc::dos::kFileNotFound || file.error() == pc::dos::kPathNotFound;
    showFailure(name, (missing ? "File not found: " : "Cannot read: ") + std::string(name));
    return 1;
  }
  Viewer viewer{std::string(name), shownText(file.bytes())};
  pc::mouse().reset();  // for the wheel
  for (;;) {
    if (long long now = file.fileSize(); now >= 0) viewer.cutTo(static_cast<std::size_t>(now));
    viewer.draw();
    if (int notches = pc::waitForKeyOrWheel()) {
      scrollByWheel(viewer, notches);
      continue;
    }
    if (!viewer.handle(pc::keyboard().read())) return 0;
  }
}

}  // namespace see
