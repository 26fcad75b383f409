/*
 * Lets the reader pick a link line on the screen, runs the program it names and brings the viewer
 * back. StartFromLink gets the choice, parses the decoded line and hands it to RunLinkCommand,
 * which gives up the screen, starts the program through the ProgramStarter and sets the screen up
 * again whether or not the start worked.
 */
#include "link_start.h"

#include <optional>

#include "lectern/store/line_decoder.h"
#include "pc/video.h"
#include "screenkit/screen_write.h"

namespace lectern {
namespace {

// Messages of a program start: yellow on black.
constexpr uint8_t kYellow = 14;
constexpr uint8_t kBlack = 0;

// The link lines of the text area, and the one the reader marks.
class LinkChoice {
 public:
  explicit LinkChoice(Viewer& viewer) : viewer_(viewer) {
    first_ = viewer.state().topLine();
    // The text area leaves out the top and bottom rows: with 25 rows and topIndex 0 the last line
    // is 23, shown in row 24.
    last_ = viewer.state().topIndex + viewer.rows() - 2;
    for (int n = first_; n <= last_; ++n) {
      if (isLink(n)) ++count_;
    }
  }

  // The chosen line, or nullopt when there is none or the reader pressed Esc.
  std::optional<int> choose() {
    // Must come before step, whose loop would never end without a link line.
    if (count_ == 0) return std::nullopt;
    // Starting one line early lets step land on the first line too if that is a link.
    current_ = first_ - 1;
    step(+1);
    // A single link is taken at once, without asking the reader.
    if (count_ == 1) return current_;
    bool colour = viewer_.colourScreen();
    std::string help = " Select program to execute with arrow keys, Press Enter or X to execute, or Esc ";
    help.resize(80, ' ');
    screenkit::PutText(1, viewer_.rows(), colour ? 0x4E : 0x70, help);
    for (;;) {
      // Painted again on each pass, since move has redrawn the old row and current_ may have
      // changed.
      screenkit::PaintCells(1, rowOf(current_), colour ? 0x30 : 0x70, 80);
      ViewKey key = viewer_.readKey();
      if (key.isExtended(keys::kDown) || key.isExtended(keys::kRight)) {
        move(+1);
      } else if (key.isExtended(keys::kUp) || key.isExtended(keys::kLeft)) {
        move(-1);
      } else if (key.is(keys::kEnter) || key.is('X') || key.is('x')) {
        return current_;
      } else if (key.is(keys::kEsc)) {
        return std::nullopt;
      }
    }
  }

 private:
  // A picture line never counts as a link here, whatever IsLinkLine says of it.
  bool isLink(int n) const {
    const ManuscriptStore& store = viewer_.store();
    return !IsPictureLine(store, n) && IsLinkLine(store, n);
  }
  // Line topIndex + 1 is in row 2, just below the title.
  int rowOf(int n) const { return n - viewer_.state().topIndex + 1; }

  void move(int direction) {
    // Drawing the line afresh removes the marking before the choice moves on.
    viewer_.renderLine(current_, rowOf(current_));
    step(direction);
  }

  // To the next link line that way, going round the text area.
  void step(int direction) {
    do {
      current_ += direction;
      if (current_ > last_) current_ = first_;
      if (current_ < first_) current_ = last_;
    } while (!isLink(current_));
  }

  Viewer& viewer_;
  int first_ = 1;
  int last_ = 1;
  int count_ = 0;
  int current_ = 0;
};

// Only draws the message; the caller waits for the key that the text asks for.
void ShowStartFailure(int result, const std::string& program) {
  pc::video().clear(0x07);
  auto centred = [](int row, std::string_view text) { screenkit::PutCentred(1, 80, row, kYellow, kBlack, text); };
  switch (result) {
    case kStartNotFound:
      centred(10, program + " not found.  Press any key.");
      break;
    case kStartNoMemory:
      centred(10, "Not enough memory to run program.");
      centred(11, "Consider increasing the availability of");
      centred(12, "either EMS memory or disk space on current drive.");
      centred(13, "Press any key.");
      break;
    default:
      centred(10, "Cannot execute " + program + "   Press any key.");
      break;
  }
}

}  // namespace

void RunLinkCommand(Viewer& viewer, ProgramStarter& starter, const LinkCommand& link) {
  // The screen goes back first, so that the message and the program's output land there and not on
  // the viewer's picture.
  viewer.giveScreenBack();
  screenkit::PutText(1, 1, viewer.state().savedAttribute, "Executing " + link.program);
  pc::video().setCursor(1, 2);
  int result = starter.run(link.program, link.parameters, link.noSwap);
  if (result != kStartOk) {
    // After a failure the viewer's screen comes back before the message, so only the key is waited
    // for here; StartFromLink redraws the contents.
    viewer.setUpScreen();
    ShowStartFailure(result, link.program);
    viewer.readKey();
  } else {
    viewer.hideCursor();
    if (!link.noPause) {
      // Shown on the bottom row so that the rest of the program's output stays readable. The
      // screen is set up again only after the key, as that would end the view of it; -P skips the
      // wait.
      screenkit::PutCentred(1, 80, pc::video().rows(), kYellow, kBlack, "Press any key to return to text viewer");
      viewer.readKey();
    }
    viewer.setUpScreen();
  }
  // The program may have left another kind of screen behind.
  viewer.resetTextAttribute();
}

void StartFromLink(Viewer& viewer, ProgramStarter& starter) {
  if (auto chosen = LinkChoice(viewer).choose()) {
    RunLinkCommand(viewer, starter, ParseLinkCommand(DecodeLine(viewer.store(), *chosen, true)));
  }
  // Needed even after Esc, because choosing has painted over the bottom row and marked a text
  // line.
  viewer.redrawBars();
  viewer.redrawTextArea();
}

}  // namespace lectern
