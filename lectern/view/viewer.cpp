/*
 * Runs the viewer from taking over the screen to handing it back. run() resets the state, sets up
 * the screen, settles the scheme and prepares the titles, then shows the section menu or the text
 * and loops over keys and wheel until dispatch() returns false. The steps share state_, and their
 * order matters: colours depend on the display kind found by setUpScreen(), and the menu needs the
 * padded titles.
 */
#include "viewer.h"

#include <algorithm>
#include <charconv>

#include "colour_scheme.h"
#include "pc/machine.h"
#include "pc/mouse.h"
#include "pc/video.h"
#include "section_menu.h"

namespace lectern {

Viewer::Viewer(const ManuscriptStore& store, ViewerServices services)
    : store_(store), services_(std::move(services)) {}

void Viewer::setUpScreen() {
  pc::Video& video = pc::video();
  if (video.mode() > pc::Video::kModeMono) video.setMode(pc::Video::kModeColour);
  state_.rows = video.availableRows();
  // When the row count is refused, the count really in force is kept, because the text area and
  // bottom bar are placed by it.
  if (!video.setRows(state_.rows)) state_.rows = video.rows();
  state_.displayKind = video.isMonochrome() ? DisplayKind::kMonochrome : DisplayKind::kEgaVga;
  // Backgrounds 8 to 15 are bright, not blinking.
  video.setBlink(false);
  hideCursor();
}

void Viewer::showCursor() {
  if (state_.monochrome()) {
    pc::video().setCursorShape(12, 13);
  } else {
    pc::video().setCursorShape(6, 7);
  }
}

// Bit 5 of the start line switches the text cursor off on PC video hardware.
void Viewer::hideCursor() { pc::video().setCursorShape(0x20, 0); }

void Viewer::giveScreenBack() {
  pc::Video& video = pc::video();
  video.setBlink(true);
  showCursor();
  // The screen goes back with the rows it came with.
  video.setRows(rowsAtStart_);
  video.clear(state_.savedAttribute);
  video.setCursor(1, 1);
}

void Viewer::applyScheme() {
  ColourScheme colours = SchemeColours(state_.scheme);
  state_.textAttribute = colours.text;
  state_.highlightAttribute = colours.highlight;
  state_.barAttribute = colours.bars;
  if (state_.monochrome()) {
    state_.messageAttribute = 0x0F;
    state_.findAttribute = 0x70;
  } else {
    // The bars of schemes 4 and 7 already have the background of 0x1F, and these two schemes take
    // 0x0F for messages.
    state_.messageAttribute = (state_.scheme == 4 || state_.scheme == 7) ? 0x0F : 0x1F;
    state_.findAttribute = 0x30;
  }
}

// A bad scheme number ends the program with a note on the console.
bool Viewer::takeColourArgument(const std::vector<std::string>& arguments) {
  // A scheme is read from a single argument; with none or several, the arguments are ignored and
  // the scheme stays.
  if (arguments.size() != 1) return true;
  const std::string& text = arguments[0];
  int scheme = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), scheme);
  // The end check refuses text left over after the number: "3x" parses as 3 but stops before the
  // x.
  if (ec != std::errc() || end != text.data() + text.size() || scheme < 0 || scheme > kLastScheme) {
    pc::Video& video = pc::video();
    // run() returns straight after a refusal, without giveScreenBack(), so blinking, cursor and
    // rows are put back here, before the note is written.
    video.setBlink(true);
    showCursor();
    video.setRows(rowsAtStart_);
    pc::consoleWrite("\nValid colours 0.." + std::to_string(kLastScheme) + "\n");
    return false;
  }
  state_.scheme = scheme;
  return true;
}

// The margin string holds at most 80 blanks; every title gets the width of
// the longest one (trailing blanks aside), so each overwrites the last.
void Viewer::prepareTitles() {
  state_.margin.assign(static_cast<std::size_t>(std::min(store_.leftMargin(), 80)), ' ');
  state_.paddedTitles.clear();
  std::size_t longest = 0;
  for (int i = 1; i <= store_.sectionCount(); ++i) {
    std::string title = store_.sectionTitle(i);
    // For a title of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole
    // title is erased.
    title.erase(title.find_last_not_of(' ') + 1);
    longest = std::max(longest, title.size());
    state_.paddedTitles.push_back(title);
  }
  for (auto& title : state_.paddedTitles) title.resize(longest, ' ');
}

int Viewer::run(const std::vector<std::string>& arguments) {
  state_ = ViewState{};
  // Must be read before setUpScreen() changes the rows, since both ways of restoring the screen
  // use it.
  rowsAtStart_ = pc::video().rows();
  setUpScreen();
  // The header's scheme is passed over on monochrome, but a colour argument taken next still
  // replaces the 0.
  state_.scheme = state_.monochrome() ? 0 : store_.colourScheme();
  if (!takeColourArgument(arguments)) return 0;
  applyScheme();
  pc::video().clear(0x07);
  hideCursor();
  prepareTitles();

  if (store_.sectionCount() >= 2) {
    // Unless the program is to end, the menu has redrawn the bars and text itself, so they are
    // drawn here just in the other branch.
    if (ShowSectionMenu(*this) == MenuResult::kEnded) {
      giveScreenBack();
      return 0;
    }
  } else {
    redrawBars();
    redrawTextArea();
  }
  updateStatus();
  pc::mouse().reset();  // for the wheel
  for (;;) {
    // Zero means that a key is waiting, which readKey() then fetches.
    int notches = pc::waitForKeyOrWheel();
    if (notches != 0) {
      scrollByWheel(notches);
    } else if (!dispatch(readKey())) {
      break;
    }
    updateStatus();
  }
  giveScreenBack();
  return 0;
}

}  // namespace lectern
