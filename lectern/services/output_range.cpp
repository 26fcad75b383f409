/*
 * Settles which manuscript lines an output covers, then turns a line into its output text, or into
 * nullopt when it is to be left out.
 */
#include "output_range.h"

#include "lectern/store/line_decoder.h"

namespace lectern {

std::optional<LineRange> AskOutputRange(Viewer& viewer) {
  uint8_t answer = viewer.choicePrompt(" <W>hole manuscript, <S>ection only, or s<C>reen only ? (or Esc) S ",
                                       "\r\033CSW", true);
  viewer.resetTextAttribute();
  viewer.redrawBars();
  const ManuscriptStore& store = viewer.store();
  int lines = store.lineCount();
  if (answer == keys::kEsc) return std::nullopt;
  if (answer == keys::kEnter) answer = 'S';
  // Without sections there is no section to find, so the whole manuscript is taken.
  if (answer == 'S' && store.sectionCount() == 0) answer = 'W';
  int top = viewer.state().topIndex;
  switch (answer) {
    case 'W': return LineRange{1, lines};
    case 'S': return SectionRange(store, top + 1);
    default: return LineRange{top + 1, std::min(top + viewer.rows() - 2, lines)};
  }
}

std::optional<OutputLine> LineForOutput(const ManuscriptStore& store, int n) {
  OutputLine line{DecodeLine(store, n, true), IsPictureLine(store, n)};
  // A picture line is kept even if its text starts with -C-.
  if (!line.picture && line.text.starts_with("-C-")) return std::nullopt;
  return line;
}

}  // namespace lectern
