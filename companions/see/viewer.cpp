#include "viewer.h"

#include <algorithm>
#include <vector>

#include "look.h"
#include "pc/dos.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace see {
namespace {

constexpr char kBar = static_cast<char>(0xB3);  // │
// Right and Left move by this many columns, as far as the longest line shown.
constexpr std::size_t kColumnStep = 1;
// Files up to this size are counted through at once, so the title can say "of N".
constexpr std::size_t kCountAtOnce = 1 << 20;

void putText(int column, int row, std::string_view text, uint8_t attribute) {
  for (char c : text) {
    if (column > pc::Video::kColumns) break;
    pc::video().put(column++, row, static_cast<uint8_t>(c), attribute);
  }
}

void fillRow(int row, uint8_t attribute) {
  for (int column = 1; column <= pc::Video::kColumns; ++column) pc::video().put(column, row, ' ', attribute);
}

// A key named on the key line, and what it does.
struct KeyHelp {
  std::string_view keys;
  std::string_view action;
};

void drawKeyLine(int row) {
  static constexpr KeyHelp kHelp[] = {
      {"\x18\x19", "Line"}, {"PgUp PgDn", "Page"}, {"Home End", "Top/Bottom"}, {"\x1B\x1A", "Columns"},
      {"Esc F10", "Leave"}};
  const Look& l = look();
  fillRow(row, l.keys);
  int column = 2;
  bool first = true;
  for (const KeyHelp& k : kHelp) {
    if (!first) {
      putText(column, row, std::string(1, kBar), l.keys);
      column += 2;
    }
    first = false;
    putText(column, row, k.keys, l.keyNames);
    column += static_cast<int>(k.keys.size()) + 1;
    putText(column, row, k.action, l.keys);
    column += static_cast<int>(k.action.size()) + 1;
  }
}

void drawMessage(std::string_view text);

// " SEE │ NAME ......... position"; a long name gives way to the position.
void drawTitleBar(std::string_view name, std::string_view position) {
  const Look& l = look();
  fillRow(1, l.title);
  putText(2, 1, "SEE", l.title);
  putText(6, 1, std::string(1, kBar), l.title);
  std::size_t room = static_cast<std::size_t>(std::max(0, pc::Video::kColumns - static_cast<int>(position.size()) - 9));
  putText(8, 1, name.substr(0, room), l.titleName);
  putText(pc::Video::kColumns - static_cast<int>(position.size()) + 1, 1, position, l.title);
}

// The screen for a file that cannot be shown; waits for a key.
void showFailure(std::string_view name, std::string_view text) {
  const Look& l = look();
  drawTitleBar(name, "");
  for (int row = 2; row < pc::video().rows(); ++row) fillRow(row, l.text);
  fillRow(pc::video().rows(), l.keys);
  putText(3, pc::video().rows(), "Press a key to leave", l.keys);
  drawMessage(text);
  pc::keyboard().read();
}

void drawMessage(std::string_view text) {
  const Look& l = look();
  int width = static_cast<int>(text.size()) + 6;
  if (width > pc::Video::kColumns) width = pc::Video::kColumns;
  int left = (pc::Video::kColumns - width) / 2 + 1;
  int top = pc::video().rows() / 2 - 1;
  std::string inner(static_cast<std::size_t>(width - 2), static_cast<char>(0xCD));  // ═
  putText(left, top, "\xC9" + inner + "\xBB", l.message);
  putText(left, top + 1, "\xBA" + std::string(static_cast<std::size_t>(width - 2), ' ') + "\xBA", l.message);
  putText(left + 3, top + 1, text.substr(0, static_cast<std::size_t>(width - 6)), l.message);
  putText(left, top + 2, "\xC8" + inner + "\xBC", l.message);
}

}  // namespace

Viewer::Viewer(std::string name, std::string_view text) : name_(std::move(name)), lines_(text) {
  if (text.size() <= kCountAtOnce) lines_.count();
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
  drawTitleBar(name_, position);
}

void Viewer::drawText() {
  const Look& l = look();
  std::vector<unsigned char> cells;
  for (std::size_t i = 0; i < pageRows(); ++i) {
    int row = static_cast<int>(i) + 2;
    cells.assign(pc::Video::kColumns, ' ');
    if (lines_.has(top_ + i)) lineCells(lines_.line(top_ + i), left_, pc::Video::kColumns, cells);
    for (int column = 1; column <= pc::Video::kColumns; ++column)
      pc::video().put(column, row, cells[static_cast<std::size_t>(column - 1)], l.text);
  }
}

void Viewer::draw() {
  drawTitle();
  drawText();
  drawKeyLine(pc::video().rows());
}

bool Viewer::handle(pc::Key key) {
  if (key.ascii == 27 || (key.ascii == 0 && key.scan == 0x44)) return false;  // Esc, F10
  if (key.ascii != 0) return true;
  std::size_t page = pageRows();
  switch (key.scan) {
    case 0x48:  // Up
      if (top_ > 0) --top_;
      break;
    case 0x50:  // Down
      if (lines_.has(top_ + page)) ++top_;
      break;
    case 0x49:  // PgUp
      top_ = top_ > page ? top_ - page : 0;
      break;
    case 0x51: {  // PgDn, keeping the last page full
      std::size_t next = top_ + page;
      if (!lines_.has(next + page - 1)) next = lastTop();  // the end is found already: counting is cheap
      top_ = std::max(top_, next);
      break;
    }
    case 0x47:  // Home
    case 0x77:  // Ctrl-Home
      top_ = 0;
      left_ = 0;
      break;
    case 0x4F:  // End
    case 0x75:  // Ctrl-End
      top_ = lastTop();
      break;
    case 0x4B:  // Left
      left_ = left_ > kColumnStep ? left_ - kColumnStep : 0;
      break;
    case 0x4D:  // Right
      if (canScrollRight()) left_ += kColumnStep;
      break;
    default:
      break;
  }
  return true;
}

int RunSee(std::string_view name) {
  pc::video().setCursorShape(0x20, 0);  // no cursor in a viewer
  pc::dos::MappedFile file = pc::dos::MappedFile::open(name);
  if (!file) {
    bool missing = file.error() == pc::dos::kFileNotFound || file.error() == pc::dos::kPathNotFound;
    showFailure(name, (missing ? "File not found: " : "Cannot read: ") + std::string(name));
    return 1;
  }
  Viewer viewer{std::string(name), shownText(file.bytes())};
  for (;;) {
    viewer.draw();
    if (!viewer.handle(pc::keyboard().read())) return 0;
  }
}

}  // namespace see
