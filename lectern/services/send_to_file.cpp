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

// Where the text goes. Over an existing file it is written to a new file
// beside it that replaces the old one only once it is complete, so a full
// disk or an Esc leaves the old file whole; where no such file can be made
// (a directory we may not write in) the old file is written over, as before.
struct SendTarget {
  pc::dos::File file;
  std::string name;       // the file the reader named (through a link, the file it names)
  std::string temporary;  // empty when written in place

  explicit SendTarget(const std::string& typed) : name(pc::dos::linkTarget(typed)) {
    if (pc::dos::isFile(name)) file = pc::dos::createBeside(name, temporary);
    if (!file) file = pc::dos::File::create(typed);
  }
  // The text is complete: it takes the place of the old file.
  bool finish() { return temporary.empty() || pc::dos::replace(temporary, name) == pc::dos::kOk; }
  // Nothing of a new file's text remains; an old file stays as it was.
  void discard() { pc::dos::remove(temporary.empty() ? name : temporary); }
};

}  // namespace

void SendToFile(Viewer& viewer, std::string& fileName) {
  auto range = AskOutputRange(viewer);
  if (!range) return;
  FieldResult field = viewer.promptField("Filename to send to: ", fileName);
  if (field.cancelled()) return;
  fileName = field.text;
  if (!MayWrite(viewer, fileName)) return;

  SendTarget target(fileName);
  if (!target.file) {
    viewer.pressEscMessage("Cannot create " + fileName);
    return;
  }
  BufferedFile out(std::move(target.file));
  screenkit::PutText(1, viewer.rows(), viewer.state().messageAttribute,
                     " . . . sending text to " + UpperCased(fileName) + " ");
  // A new file keeps the part written; a file sent over keeps its old text.
  auto writeError = [&] {
    out.close();
    if (target.temporary.empty()) return viewer.pressEscMessage("File write error");
    target.discard();
    viewer.pressEscMessage("File write error; the file is as it was");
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
      target.discard();
      viewer.redrawBars();
      viewer.redrawTextArea();
      return;
    }
    if (out.failed()) return writeError();
  }
  // The last buffer goes out at close: a full disk may show itself only here.
  if (!out.close() || !target.finish()) return writeError();
  viewer.redrawBars();
}

}  // namespace lectern
