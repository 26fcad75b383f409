/*
 * Shows the sections as a full-screen menu and moves the view to the one picked. The selection
 * lives in the viewer's state, so the menu opens again where it was left, even after a cancel.
 * run() handles keys until one ends the menu, and ShowSectionMenu then redraws the view, except
 * when the program is to end.
 */
#include "section_menu.h"

#include <algorithm>

#include "pc/video.h"
#include "screenkit/boxes.h"
#include "screenkit/screen_write.h"
#include "viewer.h"

namespace lectern {
namespace {

class SectionMenu {
 public:
  explicit SectionMenu(Viewer& viewer)
      : viewer_(viewer),
        store_(viewer.store()),
        sections_(store_.sectionCount()),
        layout_(ComputeMenuLayout(sections_, TitleWidth(viewer))),
        look_(MenuLookFor(store_.menuStyle(), viewer.state().monochrome())) {}

  MenuResult run() {
    // With blinking off, the top bit of an attribute gives a bright background.
    pc::video().setBlink(false);
    draw();
    int& selection = viewer_.state().menuSelection;
    // The stored selection may lie outside the list; at least one section is needed for this range
    // to be valid.
    selection = std::clamp(selection, 1, sections_);
    showTitle(selection, look_.selected);
    for (;;) {
      ViewKey key = viewer_.readKey();
      if (!key.extended) {
        if (key.code == keys::kEnter) return MenuResult::kPicked;
        if (key.code == keys::kEsc) return MenuResult::kCancelled;
        if (key.code == 'Q' || key.code == 'q') return MenuResult::kEnded;
        continue;
      }
      int next = step(selection, key.code);
      // Normal first, then selected: when a key leaves the selection where it is, the title must
      // still end up marked.
      showTitle(selection, look_.normal);
      selection = next;
      showTitle(selection, look_.selected);
    }
  }

 private:
  static int TitleWidth(const Viewer& viewer) {
    // The width of the first title stands for all of them, as they are padded.
    const auto& titles = viewer.state().paddedTitles;
    return titles.empty() ? 0 : static_cast<int>(titles.front().size());
  }

  int step(int selection, uint8_t code) const {
    switch (code) {
      // Up and Down wrap round: with 5 sections, Up from 1 goes to 5 and Down from 5 to 1.
      case keys::kUp: return selection == 1 ? sections_ : selection - 1;
      case keys::kDown: return selection == sections_ ? 1 : selection + 1;
      case keys::kHome: return 1;
      case keys::kEnd: return sections_;
      case keys::kRight: return MenuStepRight(layout_, selection);
      case keys::kLeft: return MenuStepLeft(layout_, selection);
      default: return selection;
    }
  }

  void draw() {
    int rows = viewer_.rows();
    uint8_t back = look_.normal >> 4, fore = look_.normal & 0x0F;
    // The order matters: the headings cover the top of the frame, and the key help is written over
    // its bottom row.
    screenkit::ClearArea(1, 1, 80, rows, fore, back);
    screenkit::DrawFrame(1, 1, 80, rows, fore, back, 1);
    drawHeadings();
    for (int i = 1; i <= sections_; ++i) showTitle(i, look_.normal);
    screenkit::PutCentred(1, 80, rows, fore, back, " Select with arrow keys, Enter to accept, Esc to cancel, Q to quit ");
  }

  void drawHeadings() {
    int headings = store_.headingCount();
    if (headings == 0) return;
    // Two headings give bands on rows 1 to 4: an edge, the two lines and the closing edge.
    auto band = [&](int row, char fill) {
      screenkit::PutText(1, row, look_.normal, look_.leftBar + std::string(41, fill) + look_.rightBar);
    };
    band(1, '\xDF');
    for (int k = 1; k <= headings; ++k) {
      band(k + 1, ' ');
      screenkit::PutCentred(1, 80, k + 1, 14, look_.normal >> 4, store_.heading(k));
    }
    band(headings + 2, '\xDC');
  }

  void showTitle(int selection, uint8_t attribute) {
    // Selections count from 1, the titles from 0.
    const std::string& title = viewer_.state().paddedTitles[static_cast<std::size_t>(selection - 1)];
    int column = layout_.columnOf(selection);
    screenkit::PutText(layout_.x[static_cast<std::size_t>(column)], layout_.firstRow + layout_.rowOf(selection),
                       attribute, title.substr(0, static_cast<std::size_t>(layout_.width)));
  }

  // Members are initialised in this order, and layout_ needs sections_, which needs store_.
  Viewer& viewer_;
  const ManuscriptStore& store_;
  int sections_;
  MenuLayout layout_;
  MenuLook look_;
};

}  // namespace

MenuResult ShowSectionMenu(Viewer& viewer) {
  MenuResult result = SectionMenu(viewer).run();
  // The caller ends the view on this result, so nothing is drawn again.
  if (result == MenuResult::kEnded) return result;
  viewer.hideCursor();
  ViewState& state = viewer.state();
  if (result == MenuResult::kPicked) state.topIndex = viewer.store().sectionStart(state.menuSelection) - 1;
  viewer.redrawBars();
  viewer.redrawTextArea();
  return result;
}

}  // namespace lectern
