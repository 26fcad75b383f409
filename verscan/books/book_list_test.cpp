/*
 * Tests the book list from typed field to walked books, and the book table beneath it. ScriptRun
 * supplies the keys and the screen, so a test that expects the error message must script the Enter
 * that WaitKey waits for. Most list cases go through walk, which builds the list, drains it with
 * NextBook and compares the result with the announced count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book_list.h"
#include "pc/testing/script_run.h"
#include "verscan/screen/screen.h"

namespace verscan {
namespace {

using pc::testing::ScriptRun;

// The book numbers a search over the typed field would walk, or nothing
// when the list is refused.
std::optional<std::vector<std::string>> walk(const char* typed) {
  ScriptRun run("Enter");  // answers the error message, if one comes
  BookField field(typed);
  BookList list;
  if (!BuildBookList(field, list)) {
    // Only a testament blanks the field, and that path cannot be refused.
    EXPECT_EQ(field, typed) << "a refused list stays as typed";
    return std::nullopt;
  }
  unsigned promised = list.booksLeft.value();
  std::vector<std::string> books;
  while (auto book = NextBook(field, list)) books.push_back(book->str());
  // NextBook leaves booksLeft alone, so this checks the announced count against the books handed
  // out.
  EXPECT_EQ(books.size(), promised) << typed;
  return books;
}

std::vector<std::string> range(int from, int to) {
  std::vector<std::string> books;
  for (int n = from; n <= to; ++n) books.push_back(BookTable::Entry(n).str());
  return books;
}

TEST(BookList, TypedLists) {
  // The names end in a blank because the entries are 12-character fields.
  const std::vector<std::string> threeBooks{"01-GENS.TXT ", "02-EXOD.TXT ", "43-JOHN.TXT "};
  EXPECT_EQ(walk("01,02,43"), threeBooks);
  // The separator is not examined, so blanks do as well as commas.
  EXPECT_EQ(walk("01 02 43"), threeBooks);
  EXPECT_EQ(walk("OT"), range(1, 39));
  EXPECT_EQ(walk("OT,40"), range(1, 39));
  EXPECT_EQ(walk("NT"), range(40, 66));
  EXPECT_EQ(walk("  ,05"), std::vector<std::string>{"05-DEUT.TXT "});
  // A book typed twice is searched twice.
  EXPECT_EQ(walk("43,43"), (std::vector<std::string>{"43-JOHN.TXT ", "43-JOHN.TXT "}));
  EXPECT_EQ(walk("01,  ,  ,66"), (std::vector<std::string>{"01-GENS.TXT ", "66-REVS.TXT "}));
  // Fourteen numbers with separators fill the 42 characters exactly.
  auto fourteen = walk("01,02,03,04,05,06,07,08,09,10,11,12,13,14,");
  EXPECT_EQ(fourteen, range(1, 14));
}

TEST(BookList, AFifteenthNumberCannotBeTyped) {
  std::string typed;
  // Fifteen numbers make 45 characters, three more than the field holds, so "15," falls away.
  for (int n = 1; n <= 15; ++n) typed += (n < 10 ? "0" : "") + std::to_string(n) + ",";
  ScriptRun run("\"" + typed + "\" Enter");
  BookField field;
  ReadField(18, 3, field);
  EXPECT_EQ(field, typed.substr(0, 42));
  BookList list;
  ASSERT_TRUE(BuildBookList(field, list));
  EXPECT_EQ(list.booksLeft.text(), "14");
}

TEST(BookList, RefusedLists) {
  // Lower case testaments are read as book numbers, and "5," or "5 " fails because a number needs
  // both digits. In the last list two good slots do not save the bad third.
  for (const char* typed : {"0102", "ot", "nt", "77", "67", "00", "5,", "5 ", "01,02,4x"}) {
    EXPECT_EQ(walk(typed), std::nullopt) << typed;
  }
}

TEST(BookList, TestamentModeBlanksTheField) {
  // No keys are scripted, as no message should appear.
  ScriptRun run("");
  BookField field("NT,01,02");
  BookList list;
  ASSERT_TRUE(BuildBookList(field, list));
  EXPECT_TRUE(field.isBlank());
  EXPECT_EQ(list.testamentRange, "NEW");
  EXPECT_EQ(list.booksLeft.text(), "27");
  EXPECT_EQ(list.nextTestamentBook.text(), "40");
}

TEST(BookList, ErrorMessageAtRow25) {
  // The first snap catches the message before Enter clears it.
  ScriptRun run("snap Enter snap");
  BookField field("67");
  BookList list;
  EXPECT_FALSE(BuildBookList(field, list));
  // The message is 50 characters long, so from column 10 it ends at column 59.
  EXPECT_EQ(run.snapshots().at(0).text(25, 10, 59), "BOOK # WRONG OR MISSING COMMA SEPARATOR. HIT ENTER");
  EXPECT_EQ(run.screen().row(25), std::string(80, ' '));
}

TEST(BookTable, NumbersAndNames) {
  EXPECT_EQ(BookTable::Entry(1).view(), "01-GENS.TXT ");
  EXPECT_EQ(BookTable::Entry(66).view(), "66-REVS.TXT ");
  for (int n = 1; n <= BookTable::kBooks; ++n) {
    // Two digits and the closing zero.
    char number[3];
    std::snprintf(number, sizeof number, "%02d", n);
    EXPECT_EQ(BookTable::Find(number), n);
    EXPECT_FALSE(BookName(n).empty());
  }
  EXPECT_EQ(BookTable::Find("77"), std::nullopt);
}

}  // namespace
}  // namespace verscan
