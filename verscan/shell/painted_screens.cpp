/*
 * Draws the opening screen and the book screen of either testament. Each painter clears the
 * screen, collects its boxes and texts in one ScreenForm and shows that form at the end. The
 * helpers work out columns from text lengths, so a longer title or key name moves what follows it.
 * Nothing is read here: the input fields belong to the callers, and their places must match the
 * gaps left in the drawing.
 */
#include "painted_screens.h"

#include <string>

#include "pc/text_title.h"
#include "verscan/books/book_table.h"
#include "verscan/screen/box_chars.h"
#include "verscan/screen/screen.h"
#include "verscan/screen/screen_form.h"

namespace verscan {
namespace {

// askTestament reads its answer at row 19, column 58 with numbers of its own, so a change here
// must be made there too.
constexpr int kAnswerColumn = 58;
constexpr int kAnswerRow = 19;

// A title set into the top border of a box: "╡ title ╞".
void titleInBorder(ScreenForm& form, int row, int left, int right, std::string_view title, BoxLine line) {
  // The 4 counts the two cells on each side of the title. For a 19-letter title between columns 1
  // and 80 this gives 1 + (80 - 19 - 4) / 2 = 29, so the title itself starts at 31 and the closing
  // piece at 50.
  int column = left + (right - left + 1 - static_cast<int>(title.size()) - 4) / 2;
  const BoxChars& c = line == BoxLine::Double ? kDoubleBox : kSingleBox;
  std::string open = c.titleOpen + std::string(" ");
  std::string close = std::string(" ") + c.titleClose;
  form.text(row, column, open, Look::Frame)
      .text(row, column + 2, title, Look::Heading)
      .text(row, column + 2 + static_cast<int>(title.size()), close, Look::Frame);
}

std::string centred(std::string_view text, int width) {
  // The text must fit the width, as a negative margin would become a huge position in replace. An
  // odd remainder goes to the right: 17 characters in 60 get 21 blanks before and 22 after.
  int left = (width - static_cast<int>(text.size())) / 2;
  std::string line(static_cast<std::size_t>(width), ' ');
  line.replace(static_cast<std::size_t>(left), text.size(), text);
  return line;
}

// One key of the legend: the key name emphasised, then what it does.
int legendKey(ScreenForm& form, int row, int column, std::string_view key, std::string_view action) {
  form.text(row, column, key, Look::Emphasis).text(row, column + static_cast<int>(key.size()) + 1, action);
  // Leaves three blanks before the next key: "F1 View" at column 3 ends at 9, and the next key
  // starts at 3 + 2 + 4 + 4 = 13.
  return column + static_cast<int>(key.size() + action.size()) + 4;
}

void addKeyLegend(ScreenForm& form, bool newTestament) {
  form.box(21, 1, 23, 80, BoxLine::Single);
  int column = 3;
  column = legendKey(form, 22, column, "F1", "View");
  column = legendKey(form, 22, column, "F2", "Search");
  column = legendKey(form, 22, column, "F8", newTestament ? "Old Testament" : "New Testament");
  column = legendKey(form, 22, column, "F9", "Review");
  column = legendKey(form, 22, column, "F10", "Help");
  legendKey(form, 22, column, "Esc", "End");
}

// The books of one testament in three columns of rows rows.
void addBookColumns(ScreenForm& form, int first, int last, int topRow, int rows) {
  constexpr int kColumnStarts[] = {5, 31, 57};
  const formats::Language& language = BooksLanguage();
  for (int book = first; book <= last; ++book) {
    int index = book - first;
    // Books run down a column before the next one starts. With 13 rows from row 2, book 19 has
    // index 18 and lands in row 2 + 5 = 7 of the second column. There are three column starts, so
    // a call may cover at most 3 * rows books.
    int row = topRow + index % rows;
    int column = kColumnStarts[index / rows];
    form.text(row, column, BookTable::Entry(book).slice(0, 2), Look::Emphasis)
        .text(row, column + 3, BookName(book, language));
  }
}

// The line with the title of the text the package was started on, when it
// was started on one by name.
std::string withTextTitle(std::string_view line) {
  std::string title = pc::textTitle();
  std::string text(line);
  // The cut at 40 keeps the line within centred's width: "The Holy Bible" with separator and title
  // is at most 14 + 5 + 40 = 59 of 60, and the book screen's footer at most 73 of 80.
  if (!title.empty()) text += "  \xFA  " + title.substr(0, 40);
  return text;
}

}  // namespace

void PaintOpeningScreen() {
  ClearScreen();
  ScreenForm form;
  form.box(2, 10, 10, 71, BoxLine::Double)
      .text(4, 11, centred("S E L A H W O R D", 60), Look::Heading)
      .text(6, 11, centred(withTextTitle("The Holy Bible"), 60))
      .text(8, 11, centred("read it, search it, keep what you find", 60))
      .text(12, 1, centred("Search for up to three whole words, all together (AND) or any of them (OR),", 80))
      .text(13, 1, centred("in a list of books or in a whole Testament. Each search keeps its verses", 80))
      .text(14, 1, centred("in a file of its own, to view, print or edit now or later.", 80))
      .box(18, 12, 20, 68, BoxLine::Single);
  std::string_view question = "Work with the NEW or the OLD Testament?";
  // The question has 39 characters, so it starts at 58 - 2 - 39 = 17, in line with the hint below,
  // and leaves two blanks before the answer.
  form.text(kAnswerRow, kAnswerColumn - 2 - static_cast<int>(question.size()), question, Look::Heading)
      .text(22, 17, "Type NEW or OLD and hit ENTER.   ESC ends SELAHWORD.");
  form.show();
}

void PaintBookScreen(const FixedText<3>& testament) {
  // Any value other than "NEW" paints the Old Testament screen.
  bool newTestament = testament == "NEW";
  ClearScreen();
  ScreenForm form;
  form.box(1, 1, 15, 80, BoxLine::Double);
  titleInBorder(form, 1, 1, 80, newTestament ? "NEW TESTAMENT BOOKS" : "OLD TESTAMENT BOOKS", BoxLine::Double);
  if (newTestament) {
    addBookColumns(form, BookTable::kFirstNewTestamentBook, BookTable::kBooks, 4, 9);
  } else {
    addBookColumns(form, 1, BookTable::kLastOldTestamentBook, 2, 13);
  }
  form.text(16, 3, "Key up to 14 book numbers, two digits and a comma each:")
      .text(16, 60, newTestament ? "40,43,45" : "01,19,23", Look::Emphasis)
      .text(17, 3, "or")
      .text(17, 6, "OT", Look::Emphasis)
      .text(17, 9, "/")
      .text(17, 11, "NT", Look::Emphasis)
      .text(17, 14, "for a whole Testament.")
      .text(17, 40, "77", Look::Emphasis)
      .text(17, 43, "and F1 shows the topic files.")
      .text(18, 46, std::string(1, '\x11') + std::string(2, kSingleBox.horizontal) + " book numbers here", Look::Frame);
  addKeyLegend(form, newTestament);
  form.text(24, 1, centred(withTextTitle("SELAHWORD  \xFA  The Holy Bible"), 80), Look::Frame);
  form.show();
}

}  // namespace verscan
