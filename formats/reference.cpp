/*
 * Turns a typed list of references into passages, and a passage back into its name. The text is
 * cut at semicolons, commas and book names that follow a number; each item is then split into a
 * book part and a number pattern, and the pattern decides how the Passage is filled. Items must be
 * read left to right, because a Context hands the book, the chapter and whether a verse was named
 * from one good item to the next. A failure is returned as text in the item's problem and does not
 * stop the list.
 */
#include "reference.h"

#include <algorithm>
#include <optional>

#include "book_names.h"
#include "trimmed.h"

namespace formats {
namespace {

constexpr int kLargestNumber = 999;
constexpr std::string_view kBlanks = " \t";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes beyond ASCII count as letters: book names of other languages.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}
bool IsGap(char c) { return c == ' ' || c == '\t' || c == '.'; }

// The book name at the start of an item, up to the first digit after a
// letter; empty when the item starts with its numbers.
std::string_view BookPart(std::string_view item) {
  // Digits in front are stepped over first, so "1 Cor 13" gives "1 Cor " with its ordinal and a
  // trailing blank, which ParseItem trims.
  std::size_t at = 0;
  while (at < item.size() && IsDigit(item[at])) ++at;
  while (at < item.size() && IsGap(item[at])) ++at;
  // No letter after the leading digits and gaps means there is no name: "3:16" stops here at the
  // colon.
  if (at == item.size() || !IsLetter(item[at])) return {};
  while (at < item.size() && (IsLetter(item[at]) || IsGap(item[at]))) ++at;
  return item.substr(0, at);
}

// The numbers of an item as a pattern ("n:n-n") and their values; nothing
// when they are not numbers, ':' or '.' between chapter and verse, and '-'
// (or a dash) between the ends of a range.
struct Numbers {
  std::string pattern;
  std::vector<int> values;
};

std::optional<Numbers> ReadNumbers(std::string_view text) {
  static constexpr std::string_view kEnDash = "\u2013", kEmDash = "\u2014";
  Numbers numbers;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == ' ' || c == '\t') {
      ++at;
    } else if (IsDigit(c)) {
      int value = 0;
      // Holding the value at 1000 keeps a long run of digits from overflowing int: 12345 is read
      // as 1, 12, 123, 1000, 1000.
      for (; at < text.size() && IsDigit(text[at]); ++at)
        value = std::min(kLargestNumber + 1, value * 10 + (text[at] - '0'));
      // One 'n' stands for a whole run of digits, so "3:16-18" becomes "n:n-n" with 3, 16 and 18.
      // Blanks leave no trace: "3 16" becomes "nn", which PassageOf refuses.
      numbers.pattern += 'n';
      numbers.values.push_back(value);
    } else if (c == ':' || c == '.') {
      numbers.pattern += ':';
      ++at;
    } else if (c == '-') {
      numbers.pattern += '-';
      ++at;
    } else if (text.substr(at).starts_with(kEnDash) || text.substr(at).starts_with(kEmDash)) {
      numbers.pattern += '-';
      // Both dashes take three bytes in UTF-8, so the size of one serves for either.
      at += kEnDash.size();
    } else {
      return std::nullopt;
    }
  }
  return numbers;
}

// What a list item can take from the one before it.
struct Context {
  // 0 until an item has named a book; ParseItem then refuses an item without a name.
  int book = 0;
  int chapter = 0;
  bool namedVerse = false;
};

struct Item {
  std::string_view text;
  char separator;  // before it: ';', ',' or 0 for the first
};

// Where, after a number, the next word begins a book name ("Rom" in
// "John 3:16 Rom 5:8", "1" in "John 3:16 1 Cor 13"): a reference written
// after another without a separator.
std::size_t NextBookStart(std::string_view text) {
  struct Word {
    std::string_view text;
    std::size_t at;
  };
  std::vector<Word> words;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.push_back({text.substr(start, end - start), start});
    at = end;
  }
  // The bounds check lets isOrdinal ask about the word after the last one.
  auto startsLetter = [&](std::size_t i) { return i < words.size() && IsLetter(words[i].text.front()); };
  // "1" in "1 Cor": the number of a book's name.
  auto isOrdinal = [&](std::size_t i) {
    return words[i].text.size() == 1 && IsDigit(words[i].text[0]) && startsLetter(i + 1);
  };
  for (std::size_t i = 1; i < words.size(); ++i) {
    // A book can start only after a word ending in a digit, and that digit must not be the ordinal
    // of the same name: in "1 Cor 13" the word "Cor" is passed over. In "John 3:16 1 Cor 13" the
    // word "1" follows "3:16" and is itself an ordinal, so the answer is 10.
    if (!IsDigit(words[i - 1].text.back()) || (startsLetter(i) && isOrdinal(i - 1))) continue;
    if (startsLetter(i) || isOrdinal(i)) return words[i].at;
  }
  return std::string_view::npos;
}

// The items are views into text, which must outlive them.
std::vector<Item> Items(std::string_view text) {
  std::vector<Item> items;
  char separator = 0;
  for (;;) {
    const std::size_t end = text.find_first_of(";,");
    std::string_view item = Trimmed(text.substr(0, end), kBlanks);
    // NextBookStart starts at the second word, so next is above 0 and the item gets shorter on
    // each turn.
    for (std::size_t next = NextBookStart(item); next != std::string_view::npos; next = NextBookStart(item)) {
      items.push_back({Trimmed(item.substr(0, next), kBlanks), separator});
      item.remove_prefix(next);
      separator = ';';
    }
    // Empty pieces are dropped, so "John 3:16;; " gives one item.
    if (!item.empty()) items.push_back({item, separator});
    if (end == std::string_view::npos) return items;
    separator = text[end];
    text.remove_prefix(end + 1);
  }
}

std::string NotAReference(std::string_view written, std::string_view why) {
  std::string problem = "not a reference: \"" + std::string(written) + "\"";
  if (!why.empty()) problem += " (" + std::string(why) + ")";
  return problem;
}

// Verses count only within one chapter: 1:5-2:3 is in order although 3 is less than 5. Whole
// chapters pass because kChapterEnd is the largest int.
bool EndsBeforeItBegins(const Passage& p) {
  return p.toChapter != p.fromChapter ? p.toChapter < p.fromChapter : p.toVerse < p.fromVerse;
}

// The passage the numbers name in book, or the reason there is none.
// versesFirst: a leading bare number is a verse of chapter.
std::optional<Passage> PassageOf(const Numbers& n, int book, bool versesFirst, int chapter) {
  const std::vector<int>& v = n.values;
  Passage p;
  p.book = book;
  auto verses = [&](int from, int to) {
    p.fromChapter = p.toChapter = chapter;
    p.fromVerse = from;
    p.toVerse = to;
  };
  // Leaves the verses at their defaults, 1 to kChapterEnd, which makes the chapters whole.
  auto chapters = [&](int from, int to) {
    p.fromChapter = from;
    p.toChapter = to;
  };
  if (n.pattern.empty()) {
    chapters(1, BookFiles()[book - 1].chapters);
  } else if (n.pattern == "n") {
    versesFirst ? verses(v[0], v[0]) : chapters(v[0], v[0]);
  } else if (n.pattern == "n-n") {
    versesFirst ? verses(v[0], v[1]) : chapters(v[0], v[1]);
  } else if (n.pattern == "n:n" || n.pattern == "n:n-n") {
    // Must be set before the call, since verses reads chapter by reference.
    chapter = v[0];
    // The last value is the verse itself for "n:n" and the end of the range for "n:n-n".
    verses(v[1], v.back());
  } else if (n.pattern == "n:n-n:n") {
    p = {book, v[0], v[1], v[2], v[3]};
  } else if (n.pattern == "n-n:n") {
    // "Gen 1-2:3" starts at 1:1, but in "John 3:16, 18-4:2" the 18 is a verse, giving 3:18 to 4:2.
    p = versesFirst ? Passage{book, chapter, v[0], v[1], v[2]} : Passage{book, v[0], 1, v[1], v[2]};
  } else {
    return std::nullopt;
  }
  return p;
}

// Writes context only on success, so a refused item leaves the book and chapter for the next one
// untouched.
ParsedReference ParseItem(const Item& item, Context& context, const BookNames& names) {
  ParsedReference parsed{std::string(item.text), {}, ""};
  const std::string_view bookPart = BookPart(item.text);
  int book = context.book;
  if (!bookPart.empty()) {
    const BookLookup found = names.Find(Trimmed(bookPart, kBlanks));
    if (found.book == 0) {
      parsed.problem = NotAReference(item.text, found.problem);
      return parsed;
    }
    book = found.book;
  } else if (book == 0) {
    parsed.problem = NotAReference(item.text, "no book named before it");
    return parsed;
  }
  const std::optional<Numbers> numbers = ReadNumbers(item.text.substr(bookPart.size()));
  if (!numbers || (bookPart.empty() && numbers->pattern.empty())) {
    parsed.problem = NotAReference(item.text, "");
    return parsed;
  }
  const bool oneChapter = BookFiles()[book - 1].chapters == 1;
  const bool versesFirst = oneChapter || (bookPart.empty() && item.separator == ',' && context.namedVerse);
  // The chapter in context may belong to another book, so a book of one chapter gets 1 instead.
  const std::optional<Passage> passage = PassageOf(*numbers, book, versesFirst, oneChapter ? 1 : context.chapter);
  if (!passage) {
    parsed.problem = NotAReference(item.text, "");
    return parsed;
  }
  if (EndsBeforeItBegins(*passage)) {
    parsed.problem = NotAReference(item.text, "it ends before it begins");
    return parsed;
  }
  parsed.passage = *passage;
  // The end of a range is what the next item goes on from: after "Gen 1:1-2:3", a following ", 5"
  // is 2:5.
  context = {book, passage->toChapter, passage->toVerse != Passage::kChapterEnd};
  return parsed;
}

}  // namespace

std::vector<ParsedReference> ParseReferences(std::string_view text, const Language& language) {
  std::vector<ParsedReference> references;
  const BookNames names(language);
  Context context;
  for (const Item& item : Items(text)) references.push_back(ParseItem(item, context, names));
  return references;
}

std::string PassageName(const Passage& p, const Language& language) {
  std::string name(language.books[p.book - 1].name);
  const int chapters = BookFiles()[p.book - 1].chapters;
  const bool wholeChapters = p.fromVerse == 1 && p.toVerse == Passage::kChapterEnd;
  if (wholeChapters && p.fromChapter == 1 && p.toChapter == chapters) return name;
  // A book of one chapter is written without it: "Jude 3", not "Jude 1:3".
  auto point = [&](int chapter, int verse) {
    return chapters == 1 ? std::to_string(verse) : std::to_string(chapter) + ":" + std::to_string(verse);
  };
  name += ' ';
  if (wholeChapters) {
    name += std::to_string(p.fromChapter);
    if (p.toChapter != p.fromChapter) name += "-" + std::to_string(p.toChapter);
    return name;
  }
  name += point(p.fromChapter, p.fromVerse);
  // The end repeats its chapter only when that differs, and a single verse gets no end at all.
  if (p.toChapter != p.fromChapter) {
    name += "-" + point(p.toChapter, p.toVerse);
  } else if (p.toVerse != p.fromVerse) {
    name += "-" + std::to_string(p.toVerse);
  }
  return name;
}

}  // namespace formats
