/*
 * Reads a text that holds one verse a line and turns it into a BibleText. A LineScanner takes each
 * line apart from left to right, each call consuming what it returns, so the calls must follow the
 * order of the line: abbreviation, chapter, colon, verse, text. The scanner judges the form of the
 * line, while the TextBuilder receives the reference and the text and gives the finished result. A
 * fault throws InputError and ends the reading there.
 */
#include "kjv_source.h"

#include <array>
#include <cctype>

#include "formats/book_table.h"
#include "input_lines.h"
#include "source_books.h"

namespace bookmaker {
namespace {

// The position in this table is the book index, so the order must not change: "Psa" stands at 18.
// KjvBookIndex searches the table and KjvReference reads it by index.
constexpr SourceBookNames kAbbreviations{
    "Ge",   "Exo",  "Lev",  "Num",   "Deu",  "Josh",  "Jdgs", "Ruth",  "1Sm",  "2Sm",  "1Ki",
    "2Ki",  "1Chr", "2Chr", "Ezra",  "Neh",  "Est",   "Job",  "Psa",   "Prv",  "Eccl", "SSol",
    "Isa",  "Jer",  "Lam",  "Eze",   "Dan",  "Hos",   "Joel", "Amos",  "Obad", "Jonah", "Mic",
    "Nahum", "Hab", "Zep",  "Hag",   "Zec",  "Mal",   "Mat",  "Mark",  "Luke", "John", "Acts",
    "Rom",  "1Cor", "2Cor", "Gal",   "Eph",  "Phi",   "Col",  "1Th",   "2Th",  "1Tim", "2Tim",
    "Titus", "Phmn", "Heb", "Jas",   "1Pet", "2Pet",  "1Jn",  "2Jn",   "3Jn",  "Jude", "Rev",
};

// Three digits are enough for Psa119:176, and the limit keeps Number at 999 or less, far from
// overflowing an int.
constexpr size_t kMostDigits = 3;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

class LineScanner {
 public:
  LineScanner(int line, std::string_view text) : line_(line), rest_(text) {}

  std::string_view Abbreviation() {
    size_t length = 0;
    // One leading digit may belong to the name. In "1Sm3:4" the 1 is taken, then the letters up to
    // the 3, which is left for Number. A digit without a letter after it is garbled.
    if (!rest_.empty() && IsDigit(rest_[0])) ++length;
    const size_t letters = length;
    while (length < rest_.size() && IsLetter(rest_[length])) ++length;
    if (length == letters) Garbled();
    return Take(length);
  }

  int Number() {
    size_t length = 0;
    while (length < rest_.size() && IsDigit(rest_[length])) ++length;
    if (length == 0 || length > kMostDigits) Garbled();
    int number = 0;
    for (const char digit : Take(length)) number = number * 10 + (digit - '0');
    return number;
  }

  void Expect(char c) {
    if (rest_.empty() || rest_[0] != c) Garbled();
    Take(1);
  }

  // The verse text: what follows the blank after the reference.
  std::string_view Text() {
    // A line that ends after the reference is well formed here and yields an empty text, so
    // "Ge1:2" is reported as a verse without text, while "Ge1:2b" fails in Expect as garbled.
    if (rest_.empty()) return rest_;
    Expect(' ');
    return rest_;
  }

 private:
  std::string_view Take(size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return taken;
  }

  [[noreturn]] void Garbled() const {
    throw InputError(line_, "garbled line: expected a reference such as Ge1:1, a blank and the verse text");
  }

  int line_;
  std::string_view rest_;
};

}  // namespace

std::optional<int> KjvBookIndex(std::string_view abbreviation) { return SourceBookIndex(kAbbreviations, abbreviation); }

std::string KjvReference(VerseRef ref) {
  return std::string(kAbbreviations[ref.bookIndex]) + std::to_string(ref.chapter) + ":" + std::to_string(ref.verse);
}

BibleText ReadKjvText(std::string_view input) {
  // KjvReference is handed over so that the builder's messages write references as the input does.
  TextBuilder builder(kKjvVerseCount, KjvReference);
  const int lines = ForEachInputLine(input, [&builder](int line, std::string_view text) {
    LineScanner scanner(line, text);
    const std::string_view abbreviation = scanner.Abbreviation();
    const std::optional<int> book = KjvBookIndex(abbreviation);
    if (!book) throw InputError(line, "unknown book abbreviation \"" + std::string(abbreviation) + "\"");
    const int chapter = scanner.Number();
    scanner.Expect(':');
    const int verse = scanner.Number();
    builder.Add(line, {*book, chapter, verse}, scanner.Text());
  });
  return builder.Finish(lines);
}

}  // namespace bookmaker
