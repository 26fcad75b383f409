/*
 * Cuts a mod2imp export into entries and feeds the wanted verses to a TextBuilder, which makes the
 * BibleText. One entry is open at a time: a key line closes the entry before it and opens the
 * next, and other lines gather in the open one. ParseKey decides from the key whether the entry is
 * a verse to keep; markup is stripped only when such an entry closes. Faults end the reading with
 * an InputError that carries an input line.
 */
#include "web_source.h"

#include <array>
#include <charconv>

#include "formats/book_table.h"
#include "input_lines.h"
#include "osis_text.h"

namespace bookmaker {
namespace {

// The position is the book index: WebBookIndex returns it and WebReference looks it up, so Genesis
// is 0 and Revelation of John 65. Spelling must match the keys exactly, Roman numerals included.
constexpr std::array<std::string_view, formats::kBookCount> kBookNames{
    "Genesis",      "Exodus",       "Leviticus",    "Numbers",         "Deuteronomy",     "Joshua",
    "Judges",       "Ruth",         "I Samuel",     "II Samuel",       "I Kings",         "II Kings",
    "I Chronicles", "II Chronicles", "Ezra",        "Nehemiah",        "Esther",          "Job",
    "Psalms",       "Proverbs",     "Ecclesiastes", "Song of Solomon", "Isaiah",          "Jeremiah",
    "Lamentations", "Ezekiel",      "Daniel",       "Hosea",           "Joel",            "Amos",
    "Obadiah",      "Jonah",        "Micah",        "Nahum",           "Habakkuk",        "Zephaniah",
    "Haggai",       "Zechariah",    "Malachi",      "Matthew",         "Mark",            "Luke",
    "John",         "Acts",         "Romans",       "I Corinthians",   "II Corinthians",  "Galatians",
    "Ephesians",    "Philippians",  "Colossians",   "I Thessalonians", "II Thessalonians", "I Timothy",
    "II Timothy",   "Titus",        "Philemon",     "Hebrews",         "James",           "I Peter",
    "II Peter",     "I John",       "II John",      "III John",        "Jude",            "Revelation of John",
};

// The module's deuterocanonical books, which the package does not hold.
constexpr std::array<std::string_view, 18> kLeftOutBooks{
    "Tobit",        "Judith",      "Esther (Greek)",     "Wisdom",           "Sirach",         "Baruch",
    "Letter of Jeremiah", "Prayer of Azariah", "Susanna", "Bel and the Dragon", "I Maccabees", "II Maccabees",
    "I Esdras",     "Prayer of Manasses", "Additional Psalm", "III Maccabees", "II Esdras",   "IV Maccabees",
};

constexpr std::string_view kKeyMark = "$$$";
constexpr const char* kGarbledKey = "garbled key line: expected a reference such as $$$Genesis 1:1";

// Takes the whole of `digits` or nothing: for "2a" from_chars stops at the "a", short of the end,
// so the result is none. Empty and overflowing input give none too.
std::optional<int> Number(std::string_view digits) {
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return number;
}

// One entry of the export: where its key stands and, for a verse of the
// package's books, which verse it is.
struct Entry {
  // The key's line, which also stands for faults found later in the verse's markup.
  int line = 0;
  // None for an entry whose text is to be skipped.
  std::optional<VerseRef> verse;
  std::string osis;
};

// "Genesis 1:1" -> that verse; headings, introductions and left-out books -> none.
std::optional<VerseRef> ParseKey(int line, std::string_view key) {
  if (key.starts_with('[')) return std::nullopt;  // "[ Module Heading ]"
  // Book names hold blanks themselves, so the last one ends the name: in "Song of Solomon 1:2" the
  // blank is at 15 and the colon at 17, which leaves "1" as the chapter.
  const size_t blank = key.rfind(' ');
  const size_t colon = key.rfind(':');
  if (blank == std::string_view::npos || colon == std::string_view::npos || colon < blank)
    throw InputError(line, kGarbledKey);
  const std::string_view name = key.substr(0, blank);
  const std::optional<int> chapter = Number(key.substr(blank + 1, colon - blank - 1));
  const std::optional<int> verse = Number(key.substr(colon + 1));
  if (!chapter || !verse) throw InputError(line, kGarbledKey);
  const std::optional<int> book = WebBookIndex(name);
  if (!book) {
    // Only the listed books are dropped silently; any other name is an error, so a misspelt key
    // cannot lose verses unnoticed.
    for (const std::string_view leftOut : kLeftOutBooks)
      if (leftOut == name) return std::nullopt;
    throw InputError(line, "unknown book name \"" + std::string(name) + "\"");
  }
  if (*chapter == 0 || *verse == 0) return std::nullopt;  // a book's or a chapter's introduction
  return VerseRef{*book, *chapter, *verse};
}

}  // namespace

std::optional<int> WebBookIndex(std::string_view name) {
  for (int book = 0; book < formats::kBookCount; ++book)
    if (kBookNames[book] == name) return book;
  return std::nullopt;
}

// The index is not checked here; `ref` must hold a book index from 0 to 65.
std::string WebReference(VerseRef ref) {
  return std::string(kBookNames[ref.bookIndex]) + " " + std::to_string(ref.chapter) + ":" + std::to_string(ref.verse);
}

BibleText ReadWebText(std::string_view input) {
  TextBuilder builder(kWebVerseCount, WebReference, EmptyVerse::kLeftOut);
  std::optional<Entry> entry;
  // Does nothing before the first key or for an entry without a verse.
  const auto finishEntry = [&builder, &entry] {
    if (entry && entry->verse) builder.Add(entry->line, *entry->verse, PlainVerseText(entry->osis, entry->line));
  };
  const int lines = ForEachInputLine(input, [&](int line, std::string_view text) {
    if (text.starts_with(kKeyMark)) {
      // The old entry must be closed before `entry` is overwritten, or its text would be lost.
      finishEntry();
      entry = Entry{line, ParseKey(line, text.substr(kKeyMark.size())), {}};
    } else if (!entry) {
      throw InputError(line, "garbled input: expected a key line such as $$$Genesis 1:1");
    } else if (entry->verse) {
      entry->osis.append(text).push_back('\n');
    }
  });
  // No key line follows the last entry, so it is closed here, before the builder is finished.
  finishEntry();
  return builder.Finish(lines);
}

}  // namespace bookmaker
