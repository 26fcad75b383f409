#include "send_to_file.h"

#include "buffered_file.h"
#include "lectern/store/upper_case.h"
#include "output_range.h"
#include "pc/dos.h"
#include "pc/keyboard.h"
#include "screenkit/screen_write.h"

namespace lectern {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Highlight codes become angle brackets; page breaks blanks; section marks go.
void PutConverted(BufferedFile& out, const OutputLine& line) {
  if (line.picture) {
    out.put(line.text);
    return;
  }
  for (char c : line.text) {
    switch (static_cast<uint8_t>(c)) {
      case 16: case 6: case 3: out.put('<'); break;
      case 17: case 5: case 4: out.put('>'); break;
      case '\f': out.put(' '); break;
      case '~': break;
      default: out.put(c); break;
    }
    if (out.failed()) return;
  }
}

// An existing file is replaced only when the reader agrees, also one that
// may be written but not read.
bool MayWrite(Viewer& viewer, const std::string& name) {
  if (!pc::dos::File::open(name, pc::dos::Access::kRead) && !pc::dos::isFile(name)) return true;
  viewer.showCursor();
  viewer.redrawBars();
  uint8_t answer = viewer.choicePrompt(" File already exists, Overwrite? (Y/N) Y ", "\r\033NY", false);
  viewer.redrawBars();
  return answer == keys::kEnter || answer == 'Y';
}

}  // namespace

void SendToFile(Viewer& viewer, std::string& fileName) {
  auto range = AskOutputRange(viewer);
  if (!range) return;
  FieldResult field = viewer.promptField("Filename to send to: ", fileName);
  if (field.cancelled()) return;
  fileName = field.text;
  if (!MayWrite(viewer, fileName)) return;

  pc::dos::File file = pc::dos::File::create(fileName);
  if (!file) {
    viewer.pressEscMessage("Cannot create " + fileName);
    return;
  }
  BufferedFile out(std::move(file));
  screenkit::PutText(1, viewer.rows(), viewer.state().messageAttribute,
                     " . . . sending text to " + UpperCased(fileName) + " ");
  auto writeError = [&] {
    out.close();
    viewer.pressEscMessage("File write error");
  };
  for (int i = 0; i < 2; ++i) {
    if (!out.put(kLineEnd)) return writeError();
  }
  const ManuscriptStore& store = viewer.store();
  for (int n = range->first; n <= range->last; ++n) {
    if (auto line = LineForOutput(store, n)) {
      out.put(viewer.state().margin);
      PutConverted(out, *line);
      out.put(kLineEnd);
    }
    if (pc::keyboard().ready() && viewer.readKey().is(keys::kEsc)) {
      out.close();
      pc::dos::remove(fileName);
      viewer.redrawBars();
      viewer.redrawTextArea();
      return;
    }
    if (out.failed()) return writeError();
  }
  // The last buffer goes out at close: a full disk may show itself only here.
  if (!out.close()) {
    viewer.pressEscMessage("File write error");
    return;
  }
  viewer.redrawBars();
}

}  // namespace lectern
