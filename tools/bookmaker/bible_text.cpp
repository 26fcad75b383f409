/*
 * Builds the whole text from verses that arrive one at a time, refusing input that is incomplete
 * or out of order. Add compares each reference with the last one accepted, normalizes the words
 * and only then stores them, so a refused verse leaves the text as it was. Chapter lengths are not
 * known here: a chapter's missing last verse passes the order check and is left to the total in
 * Finish. Finish moves the text out, so it comes once, after the last Add.
 */
#include "bible_text.h"

#include <cstdint>

#include "book_layout.h"
#include "formats/book_table.h"
#include "formats/pc_letters.h"
#include "verse_layout.h"

namespace bookmaker {
namespace {

constexpr int kLargestNumber = 999;  // verse numbers fill three columns

int ChapterCount(int bookIndex) { return formats::BookFiles().at(bookIndex).chapters; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsPrintable(char c) { return c > ' ' && c < 0x7F; }

std::string HexByte(char c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // A plain char may be negative and would then give a negative index; as a byte, 0x84 splits into
  // digits 8 and 4.
  const auto byte = static_cast<unsigned char>(c);
  return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
}

// Runs of blanks become one blank: the book files hold words, not spacing.
std::string NormalizedText(int line, std::string_view text, formats::Letters letters) {
  std::string words;
  int wordLength = 0;
  bool blankPending = false;
  for (const char c : text) {
    if (IsBlank(c)) {
      // Blanks before the first word are dropped because words is still empty; those at the end
      // stay pending and are never written.
      blankPending = !words.empty();
      wordLength = 0;
      continue;
    }
    if (!IsPrintable(c) && !(letters == formats::Letters::kPc && IsPcTextByte(static_cast<uint8_t>(c))))
      throw InputError(line, "the text holds the byte " + HexByte(c) + ", which is not plain ASCII");
    if (blankPending) words += ' ';
    blankPending = false;
    words += c;
    // Counted as the word grows and reset at each blank, since lines can only be broken between
    // words.
    if (++wordLength > kFirstLineTextWidth)
      throw InputError(line, "a word is longer than " + std::to_string(kFirstLineTextWidth) +
                                 " characters and cannot be wrapped");
  }
  return words;
}

}  // namespace

bool IsPcTextByte(uint8_t c) {
  constexpr uint8_t kQuestionOpens = 0xA8, kExclamationOpens = 0xAD, kAngleQuoteOpens = 0xAE, kAngleQuoteCloses = 0xAF;
  return c >= 0x80 && (formats::IsPcLetter(c) || c == kQuestionOpens || c == kExclamationOpens ||
                       c == kAngleQuoteOpens || c == kAngleQuoteCloses);
}

TextBuilder::TextBuilder(int expectedVerses, ReferenceWriter writeReference, EmptyVerse emptyVerse,
                         const formats::Language& language)
    : expectedVerses_(expectedVerses), writeReference_(writeReference), emptyVerse_(emptyVerse), language_(language) {
  // Kept as a pointer, so the language must outlive the finished text as well as the builder.
  text_.language = &language;
}

// Accepts the next verse, verse 1 of the next chapter or, after a book's last chapter, verse 1 of
// the next book. After 1:4 both 1:5 and 2:1 pass.
bool TextBuilder::FollowsLast(VerseRef ref) const {
  if (verses_ == 0) return ref == VerseRef{0, 1, 1};
  if (ref == VerseRef{last_.bookIndex, last_.chapter, last_.verse + 1}) return true;
  if (last_.chapter < ChapterCount(last_.bookIndex))
    return ref == VerseRef{last_.bookIndex, last_.chapter + 1, 1};
  return ref == VerseRef{last_.bookIndex + 1, 1, 1};
}

void TextBuilder::CheckOrder(int line, VerseRef ref) const {
  // What follows only chooses the message, and ends in a throw whichever test applies. References
  // that cannot exist come first, or they would be reported as gaps or as out of order.
  if (FollowsLast(ref)) return;
  const std::string found = writeReference_(ref);
  if (ref.chapter < 1 || ref.chapter > ChapterCount(ref.bookIndex))
    throw InputError(line, "there is no chapter " + std::to_string(ref.chapter) + " in " +
                               std::string(BookTitle(ref.bookIndex, language_)));
  if (ref.verse < 1 || ref.verse > kLargestNumber)
    throw InputError(line, "there is no verse " + std::to_string(ref.verse) + " (" + found + ")");
  if (verses_ == 0)
    throw InputError(line, "the text must begin with " + writeReference_({0, 1, 1}) + ", found " + found);
  const std::string last = writeReference_(last_);
  if (ref == last_) throw InputError(line, "verse " + found + " appears twice");
  if (ref < last_) throw InputError(line, "verse " + found + " is out of order: it comes after " + last);
  throw InputError(line, "verses are missing between " + last + " and " + found);
}

void TextBuilder::Add(int line, VerseRef ref, std::string_view text) {
  CheckOrder(line, ref);
  std::string words = NormalizedText(line, text, language_.letters);
  if (words.empty() && emptyVerse_ == EmptyVerse::kFault) throw InputError(line, "the verse has no text");
  // The order check lets the book index go up by one at most, so adding a single book is enough;
  // the same holds for the chapters below.
  if (ref.bookIndex >= static_cast<int>(text_.books.size())) text_.books.emplace_back();
  auto& chapters = text_.books.back().chapters;
  if (ref.chapter > static_cast<int>(chapters.size())) chapters.emplace_back();
  chapters.back().push_back(std::move(words));
  last_ = ref;
  ++verses_;
}

BibleText TextBuilder::Finish(int lastLine) {
  if (verses_ == 0) throw InputError(lastLine, "the input holds no verses");
  const int lastBook = formats::kBookCount - 1;
  // Compares the chapter, not the verse, as the number of the final verse is not known here; a
  // text that stops inside the last chapter is found by the count.
  const bool atLastChapter = last_.bookIndex == lastBook && last_.chapter == ChapterCount(lastBook);
  if (!atLastChapter || verses_ < expectedVerses_)
    throw InputError(lastLine, "the input stops after " + writeReference_(last_) + " with " + std::to_string(verses_) +
                                   " verses: the text is incomplete");
  if (verses_ > expectedVerses_)
    throw InputError(lastLine, "the input holds " + std::to_string(verses_) + " verses, more than the " +
                                   std::to_string(expectedVerses_) + " of the whole text");
  return std::move(text_);
}

}  // namespace bookmaker
