/*
 * Turns a book name as a reader writes it into a book number. The constructor makes a key of each
 * name and alternative in the language, and Find makes one of the written text, so both sides must
 * keep going through Key to stay comparable. An equal key settles the matter; otherwise the text
 * must be the start of names of a single book. The Language is held by reference and must outlive
 * the object.
 */
#include "book_names.h"

namespace formats {
namespace {

// "J" alone is answered with "no book is called", not with a long list of choices.
constexpr std::size_t kShortestStart = 2;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = Lower(c);
  return lowered;
}

// Calls take(part) for each part of a "a|b|c" list.
template <typename Take>
void EachAlternative(std::string_view list, Take take) {
  while (!list.empty()) {
    const std::size_t bar = list.find('|');
    take(list.substr(0, bar));
    list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
  }
}

// "II" or "second" before the rest of a name becomes "2".
std::string LeadingDigit(std::string_view written, const Language& language) {
  const std::string lowered = Lowered(written);
  for (std::size_t i = 0; i < language.ordinalWords.size(); ++i) {
    std::string digit(1, static_cast<char>('1' + i));
    std::string found;
    EachAlternative(language.ordinalWords[i], [&](std::string_view word) {
      const std::string lowerWord = Lowered(word);
      // A blank or dot must follow the word, so "I" matches neither "Isaiah" nor "II Kings"; the
      // latter waits for "II" and becomes "2 kings".
      const bool ended =
          lowered.size() > lowerWord.size() && (lowered[lowerWord.size()] == ' ' || lowered[lowerWord.size()] == '.');
      if (found.empty() && ended && lowered.starts_with(lowerWord)) found = digit + lowered.substr(lowerWord.size());
    });
    if (!found.empty()) return found;
  }
  return lowered;
}

// The form names are compared in: lower case, without blanks and dots.
std::string Key(std::string_view written) {
  std::string key;
  for (char c : written)
    if (c != ' ' && c != '.') key += Lower(c);
  return key;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Choice(const std::vector<int>& books, const Language& language) {
  std::string names;
  for (std::size_t i = 0; i < books.size(); ++i) {
    if (i > 0) names += i + 1 == books.size() ? " or " : ", ";
    names += language.books[books[i] - 1].name;
  }
  return names;
}

// Several names of one book count once: "reve" starts both "revelation" and "revelations", yet
// leaves a single choice.
void AddOnce(std::vector<int>& books, int book) {
  for (int known : books)
    if (known == book) return;
  books.push_back(book);
}

}  // namespace

BookNames::BookNames(const Language& language) : language_(language) {
  for (int book = 1; book <= kBookCount; ++book) {
    const BookWords& words = language.books[book - 1];
    names_.push_back({Key(words.name), book});
    EachAlternative(words.alsoCalled, [&](std::string_view name) { names_.push_back({Key(name), book}); });
  }
}

BookLookup BookNames::Find(std::string_view written) const {
  const std::string key = Key(LeadingDigit(written, language_));
  // Equal keys come before starts: "Phil" is listed for Philippians, though it also starts
  // Philemon.
  for (const Name& name : names_)
    if (name.key == key) return {name.book, ""};
  std::vector<int> starting;
  if (key.size() >= kShortestStart)
    for (const Name& name : names_)
      if (name.key.starts_with(key)) AddOnce(starting, name.book);
  if (starting.size() == 1) return {starting.front(), ""};
  if (starting.empty()) return {0, "no book is called " + Quoted(written)};
  return {0, Quoted(written) + " could be " + Choice(starting, language_)};
}

}  // namespace formats
