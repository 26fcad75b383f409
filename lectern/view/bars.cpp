// The top bar, the command line and the status fields on them.
#include <cmath>
#include <cstdio>

#include "lectern/store/sections.h"
#include "screenkit/screen_write.h"
#include "viewer.h"

namespace lectern {
namespace {

// Only widens: longer text comes back whole, so callers that need a fixed width also cut it.
std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

std::string_view OutputText(uint8_t permission) {
  switch (permission) {
    case 1: return "<P>rint, ";
    case 2: return "<T>o file,";
    case 3: return "<P>rint, <T>o file,";
    default: return "";
  }
}

}  // namespace

void Viewer::redrawBars() {
  bool sections = store_.sectionCount() > 0;
  // Either ending is 16 characters wide, which with the 64 for the title fills the 80 columns.
  std::string top = Padded(store_.title(), 64).substr(0, 64) + (sections ? " <I>nfo, <M>enu " : "         <I>nfo ");
  screenkit::PutText(1, 1, state_.barAttribute, top);
  std::string command = " L: " + std::string(10, ' ') + "\x18/\x19, PgUp/Dn,Hm,End, <F>ind, <R>epeat, " +
                        Padded(std::string(OutputText(store_.outputPermission())), 19) + " <Q>uit ";
  screenkit::PutText(1, rows(), state_.barAttribute, Padded(command, 80).substr(0, 80));
  drawSectionTitle();
}

// Centred between columns 23 and 64 of the top bar.
void Viewer::drawSectionTitle() {
  if (store_.sectionCount() == 0) return;
  // Sections count from 1, the padded titles from 0.
  int current = CurrentSection(store_, state_.topLine());
  std::string title = "\x15-" + state_.paddedTitles[static_cast<std::size_t>(current - 1)];
  // The field is 42 columns wide: a title of 20 starts at 23 + 11 = 34, and one of 42 or more at
  // 23.
  int start = title.size() >= 42 ? 23 : 23 + (42 - static_cast<int>(title.size())) / 2;
  screenkit::PutText(start, 1, state_.barAttribute, title);
}

void Viewer::updateStatus() {
  int lines = store_.lineCount();
  // Two rows belong to the bars. With 25 rows and topIndex 0, the last visible line is 23, or the
  // manual's last line if that comes sooner.
  int last = std::min(state_.topIndex + rows() - 2, lines);
  long percent = std::lround(100.0 * last / lines);
  char status[40];
  std::snprintf(status, sizeof status, "%5d%4ld%%", last, percent);
  screenkit::PutText(4, rows(), state_.barAttribute, status);
  // Scrolling may have moved the top line into another section.
  drawSectionTitle();
}

}  // namespace lectern
