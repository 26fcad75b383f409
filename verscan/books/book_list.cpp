/*
 * Checks the typed book field and then hands out its books one by one. BuildBookList must succeed
 * first; it sets testamentRange, which tells NextBook whether to count through a testament or read
 * the slots of the field. The position lives in the list's counters, so each NextBook call carries
 * on where the last one stopped.
 */
#include "book_list.h"

#include "verscan/screen/screen.h"

namespace verscan {
namespace {

// The value listPosition reaches once slot 14 is taken.
constexpr int kLastListPosition = BookList::kSlots + 1;

// Slots count from 1: slot 2 starts at character 3, so "01,02" gives "02".
std::string_view slotNumber(const BookField& field, int slot) {
  return field.slice(static_cast<std::size_t>((slot - 1) * 3), 2);
}

}  // namespace

bool BuildBookList(BookField& field, BookList& list) {
  list.testamentRange.blank();
  // Only the first two characters count, so "OT,40" is the whole Old Testament.
  if (field.startsWith("OT")) {
    list.testamentRange = "OLD";
    list.nextTestamentBook.setValue(1);
    list.booksLeft.setValue(39);
  } else if (field.startsWith("NT")) {
    list.testamentRange = "NEW";
    list.nextTestamentBook.setValue(BookTable::kFirstNewTestamentBook);
    list.booksLeft.setValue(27);
  }
  if (!list.testamentRange.isBlank()) {
    field.blank();
    return true;
  }
  for (int slot = 1; slot <= BookList::kSlots; ++slot) {
    std::string_view number = slotNumber(field, slot);
    if (number == "  ") continue;
    // A missing separator shifts what follows: "0102" reads as "01" and "2 ", and the second is
    // refused.
    if (!BookTable::Find(number)) {
      ShowBookNumberError();
      return false;
    }
    list.booksLeft.increment();
  }
  list.listPosition.setValue(1);
  return true;
}

std::optional<BookFileName> NextBook(const BookField& field, BookList& list) {
  if (!list.testamentRange.isBlank()) {
    unsigned next = list.nextTestamentBook.value();
    // OLD needs its own stop after 39; NEW ends at the kBooks test.
    bool pastOld = list.testamentRange == "OLD" && next > BookTable::kLastOldTestamentBook;
    // The counter has two digits, so the walk also stops on anything that
    // is not a book (67, or 00 after a wrap).
    if (pastOld || next < 1 || next > BookTable::kBooks) return std::nullopt;
    list.nextTestamentBook.increment();
    return BookTable::Entry(static_cast<int>(next));
  }
  for (;;) {
    int position = static_cast<int>(list.listPosition.value());
    if (position >= kLastListPosition || position < 1) return std::nullopt;
    std::string_view number = slotNumber(field, position);
    // Moved on before the tests below, so that a skipped slot is not read again.
    list.listPosition.increment();
    if (number == "  ") continue;
    if (auto book = BookTable::Find(number)) return BookTable::Entry(*book);
    // A slot that is not a book cannot pass BuildBookList; pass it over.
  }
}

void ShowBookNumberError() {
  ShowText(25, 10, "BOOK # WRONG OR MISSING COMMA SEPARATOR. HIT ENTER", Look::Message);
  WaitKey();
  ShowBlanks(25, 1, 80);
}

}  // namespace verscan
