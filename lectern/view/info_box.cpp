/*
 * Copies the screen cells under a fixed box, draws the information lines in it, waits for one key
 * and puts the cells back, so the text view need not be drawn again.
 */
#include "info_box.h"

#include <vector>

#include "pc/video.h"
#include "screenkit/boxes.h"
#include "screenkit/screen_write.h"
#include "viewer.h"

namespace lectern {
namespace {

constexpr int kLeft = 8, kTop = 6, kRight = 72, kBottom = 20;

// The cells of the area under the box, to be put back unchanged.
class SavedArea {
 public:
  SavedArea() {
    for (int row = kTop; row <= kBottom; ++row) {
      for (int column = kLeft; column <= kRight; ++column) {
        cells_.push_back({pc::video().character(column, row), pc::video().attribute(column, row)});
      }
    }
  }
  void restore() const {
    // The cells were stored row by row, so this walk must keep the same order and bounds as the
    // constructor.
    auto cell = cells_.begin();
    for (int row = kTop; row <= kBottom; ++row) {
      for (int column = kLeft; column <= kRight; ++column, ++cell) pc::video().put(column, row, cell->first, cell->second);
    }
  }

 private:
  std::vector<std::pair<uint8_t, uint8_t>> cells_;
};

}  // namespace

void ShowInfoBox(Viewer& viewer) {
  // Must come before ClearArea, or the box itself would be saved.
  SavedArea saved;
  uint8_t fore = viewer.colourScreen() ? 15 : 7;
  uint8_t back = viewer.colourScreen() ? 1 : 0;
  screenkit::ClearArea(kLeft, kTop, kRight, kBottom, fore, back);
  screenkit::DrawFrame(kLeft, kTop, kRight, kBottom, fore, back, 1);
  const ManuscriptStore& store = viewer.store();
  // Line k goes on row k + 7, so rows 8 to 19 inside the frame hold twelve lines.
  for (int k = 1; k <= store.infoCount(); ++k) screenkit::PutCentred(10, 70, k + 7, fore, back, store.infoLine(k));
  viewer.readKey();
  saved.restore();
  viewer.resetTextAttribute();
}

}  // namespace lectern
