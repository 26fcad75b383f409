#include "sword_source.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "formats/book_table.h"
#include "input_lines.h"
#include "osis_text.h"
#include "source_books.h"

namespace bookmaker {
namespace {

// The position in the list is the package's book index, so the order must not change: I Samuel
// stands at 8.
constexpr SourceBookNames kBookNames{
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

// SwordModule keeps a pointer into this table, which lives as long as the program.
constexpr std::array<Versification, 2> kVersifications{{{"KJV", 31102}, {"NRSVA", 31104}}};

// The deuterocanonical books some modules hold, which the package does not.
constexpr std::array<std::string_view, 18> kLeftOutBooks{
    "Tobit",        "Judith",      "Esther (Greek)",     "Wisdom",           "Sirach",         "Baruch",
    "Letter of Jeremiah", "Prayer of Azariah", "Susanna", "Bel and the Dragon", "I Maccabees", "II Maccabees",
    "I Esdras",     "Prayer of Manasses", "Additional Psalm", "III Maccabees", "II Esdras",   "IV Maccabees",
};

constexpr std::string_view kKeyMark = "$$$";
constexpr const char* kGarbledKey = "garbled key line: expected a reference such as $$$Genesis 1:1";

// Accepts a view only if the number fills all of it: "2a" and "" give none, as does a value too
// large for int.
std::optional<int> Number(std::string_view digits) {
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return number;
}

// One entry of the export: where its key stands and, for a verse of the
// package's books, which verse it is.
struct Entry {
  // Line of the key, not of the text: a fault in markup that runs over several lines is reported
  // here.
  int line = 0;
  std::optional<VerseRef> verse;
  std::string osis;
};

// "Genesis 1:1" -> that verse; headings, introductions and left-out books -> none.
std::optional<VerseRef> ParseKey(int line, std::string_view key) {
  if (key.starts_with('[')) return std::nullopt;  // "[ Module Heading ]"
  // Searches from the back because book names may hold blanks: "I Samuel 3:4" has its last blank
  // at 8 and its colon at 10, giving the name I Samuel, chapter 3 and verse 4.
  const size_t blank = key.rfind(' ');
  const size_t colon = key.rfind(':');
  if (blank == std::string_view::npos || colon == std::string_view::npos || colon < blank)
    throw InputError(line, kGarbledKey);
  const std::string_view name = key.substr(0, blank);
  const std::optional<int> chapter = Number(key.substr(blank + 1, colon - blank - 1));
  const std::optional<int> verse = Number(key.substr(colon + 1));
  if (!chapter || !verse) throw InputError(line, kGarbledKey);
  const std::optional<int> book = SwordBookIndex(name);
  // Books known to be outside the package are passed over, but a name in neither list is an error;
  // dropping it silently would lose a misspelled book.
  if (!book) {
    for (const std::string_view leftOut : kLeftOutBooks)
      if (leftOut == name) return std::nullopt;
    throw InputError(line, "unknown book name \"" + std::string(name) + "\"");
  }
  if (*chapter == 0 || *verse == 0) return std::nullopt;  // a book's or a chapter's introduction
  return VerseRef{*book, *chapter, *verse};
}

}  // namespace

std::optional<int> SwordBookIndex(std::string_view name) { return SourceBookIndex(kBookNames, name); }

std::string SwordReference(VerseRef ref) {
  return std::string(kBookNames[ref.bookIndex]) + " " + std::to_string(ref.chapter) + ":" + std::to_string(ref.verse);
}

BibleText ReadSwordText(std::string_view input, const SwordModule& module) {
  TextBuilder builder(module.versification->verses, SwordReference, EmptyVerse::kLeftOut, *module.language);
  const formats::Letters letters = module.language->letters;
  std::optional<Entry> entry;
  const auto finishEntry = [&builder, &entry, letters] {
    if (entry && entry->verse)
      builder.Add(entry->line, *entry->verse, PlainVerseText(entry->osis, entry->line, letters));
  };
  const int lines = ForEachInputLine(input, [&](int line, std::string_view text) {
    if (text.starts_with(kKeyMark)) {
      // The previous entry must be handed over before the assignment below replaces it.
      finishEntry();
      entry = Entry{line, ParseKey(line, text.substr(kKeyMark.size())), {}};
    } else if (!entry) {
      throw InputError(line, "garbled input: expected a key line such as $$$Genesis 1:1");
    } else if (entry->verse) {
      // Text under an entry without a verse is dropped unparsed. The line feed keeps words on
      // neighbouring lines apart.
      entry->osis.append(text).push_back('\n');
    }
  });
  // The last entry has no key after it to finish it.
  finishEntry();
  return builder.Finish(lines);
}

SwordModule SwordModuleFromConf(std::string_view name, std::string_view conf) {
  std::string versification = "KJV";  // SWORD's default
  std::string language = "en";
  std::istringstream lines{std::string(conf)};
  for (std::string line; std::getline(lines, line);) {
    // getline removes only the line feed; a carriage return left behind would turn "es" into an
    // unknown language.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // 14 and 5 are the lengths of the two prefixes. If a setting occurs twice, the later line
    // wins.
    if (line.starts_with("Versification=")) versification = line.substr(14);
    if (line.starts_with("Lang=")) language = line.substr(5);
  }
  SwordModule module{std::string(name), nullptr, formats::LanguageByCode(language)};
  for (const Versification& known : kVersifications)
    if (known.name == versification) module.versification = &known;
  // Neither pointer may leave here null, since ReadSwordText follows both without a check.
  if (module.versification == nullptr)
    throw InputError(0, "module " + module.name + ": the versification " + versification + " is not known");
  if (module.language == nullptr)
    throw InputError(0, "module " + module.name + ": there are no book titles for the language " + language);
  return module;
}

// Takes the first match in the order of the roots, so $SWORD_PATH goes before the home directory
// and the system directories. Its value is used as one directory, not split into a list.
SwordModule FindSwordModule(std::string_view name) {
  namespace fs = std::filesystem;
  std::vector<fs::path> roots;
  if (const char* path = std::getenv("SWORD_PATH")) roots.emplace_back(path);
  if (const char* home = std::getenv("HOME")) roots.push_back(fs::path(home) / ".sword");
  roots.emplace_back("/usr/share/sword");
  roots.emplace_back("/usr/local/share/sword");
  std::string wanted = std::string(name) + ".conf";
  const auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  wanted = lower(wanted);
  for (const fs::path& root : roots) {
    std::error_code error;
    // With the error code, a root without mods.d gives an empty range instead of an exception, and
    // the search goes on.
    for (const fs::directory_entry& file : fs::directory_iterator(root / "mods.d", error)) {
      if (lower(file.path().filename().string()) != wanted || !file.is_regular_file(error)) continue;
      // Settings that cannot be read are not taken as the defaults: the
      // text would get another language's titles.
      std::ifstream in(file.path(), std::ios::binary);
      std::ostringstream conf;
      // Inserting a stream buffer that yields no characters also sets the fail bit, so an empty
      // .conf ends here too.
      if (!in || !(conf << in.rdbuf()))
        throw InputError(0, "module " + std::string(name) + ": " + file.path().string() + " cannot be read");
      return SwordModuleFromConf(name, conf.str());
    }
  }
  throw InputError(0, "no SWORD module " + std::string(name) + " is installed (its .conf file was not found)");
}

}  // namespace bookmaker
