/*
 * Carries out one search from argument list to exit status. The options are read first, then the
 * text and its language are found, since book names in --in depend on that language. With --file
 * the result file is made before the search starts, and Found writes to it as SearchBooks delivers
 * matches; otherwise Found prints or only counts them. The count Found keeps decides at the end
 * whether the result file stays and which status is returned.
 */
#include "search_command.h"

#include <unistd.h>

#include <filesystem>
#include <utility>

#include "book_search.h"
#include "book_selection.h"
#include "command_options.h"
#include "formats/book_contents.h"
#include "formats/pc_letters.h"
#include "pc/cp437.h"
#include "text_language.h"
#include "verscan/search/result_file.h"
#include "verse_output.h"
#include "word_index_file.h"

namespace commandline {
namespace {

constexpr std::size_t kMostWords = 3;

// Holds the arguments after parsing. The words are already in PC letters but not yet in upper
// case; SearchFields does that.
struct SearchOptions {
  CommonOptions common;
  std::optional<std::string> bookList;  // --in, read in the text's language once it is known
  bool anyWord = false;  // --or
  bool count = false;
  bool file = false;
  std::vector<std::string> words;
};

// Takes its own copy of the arguments, because TakeCommonOptions erases the ones it uses.
std::optional<SearchOptions> ReadOptions(std::vector<std::string> arguments, std::string* error) {
  SearchOptions options;
  const std::optional<CommonOptions> common = TakeCommonOptions(arguments, error);
  if (!common) return std::nullopt;
  options.common = *common;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& word = arguments[at];
    if (word == "--or") {
      options.anyWord = true;
    } else if (word == "--count") {
      options.count = true;
    } else if (word == "--file") {
      options.file = true;
    } else if (word == "--in" || word.starts_with("--in=")) {
      // With --in as the last argument the list stays empty but bookList is still set, so
      // ParseBookList refuses it rather than the whole Bible being searched.
      std::string list;
      if (word != "--in") {
        list = word.substr(5);
      } else if (at + 1 < arguments.size()) {
        list = arguments[++at];
      }
      options.bookList = pc::utf8ToScreenText(list);  // typed in UTF-8
    } else if (word.size() > 1 && word.front() == '-') {
      *error = "unknown option: " + word;
      return std::nullopt;
    } else {
      // Typed in UTF-8; the fields hold PC characters, so the letters are
      // counted there (an accented letter is two bytes in UTF-8).
      std::string letters = pc::utf8ToScreenText(word);
      if (letters.size() > verscan::SearchWord::kWidth) {
        *error = "a search word has at most " + std::to_string(verscan::SearchWord::kWidth) + " letters: " + word;
        return std::nullopt;
      }
      // A word of blanks alone would leave a search field that looks the same as one not given.
      if (letters.find_first_not_of(' ') == std::string::npos) {
        *error = "a search word is empty";
        return std::nullopt;
      }
      options.words.push_back(std::move(letters));
    }
  }
  // Checked after the loop, so an unknown option or a word too long is reported before a wrong
  // number of words.
  if (options.words.empty() || options.words.size() > kMostWords) {
    *error = "search takes one to three words, as in: selahword search king lord";
    return std::nullopt;
  }
  return options;
}

// The words as VERSCAN's search fields hold them: upper case (with the PC
// set's pairs, é to É).
std::array<verscan::SearchWord, 3> SearchFields(const std::vector<std::string>& words) {
  std::array<verscan::SearchWord, 3> fields;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Fields past the last word given keep their initial state.
    fields[i] = words[i];
    for (std::size_t c = 0; c < verscan::SearchWord::kWidth; ++c)
      fields[i][c] = static_cast<char>(formats::PcUpper(static_cast<uint8_t>(fields[i][c])));
  }
  return fields;
}

// What the search does with each verse found: print it, count it, write it
// to the result file.
class Found : public Matches {
 public:
  // A null output means that verses are not printed, a null file that none are written. Both may
  // be null, as with --count alone, and the matches are still counted.
  Found(VerseOutput* output, verscan::ResultFile* file, const formats::Language& language)
      : output_(output), file_(file), language_(language) {}

  void OnMatch(int book, const verscan::ReferenceLine& reference, const verscan::VerseBuffer& verse) override {
    ++count_;
    if (file_ != nullptr) file_->WriteVerse(reference, verse);
    if (output_ == nullptr) return;
    std::string text(formats::VerseStartText(verse.Slot(1)));
    // A verse fills its slots from 1 upward, so the first empty slot ends the text.
    for (int slot = 2; slot <= verscan::VerseBuffer::kSlots && !verse.Slot(slot).empty(); ++slot)
      formats::AppendVerseText(text, verse.Slot(slot));
    // The chapter and verse numbers are taken from the end of the reference's labels, and the
    // book's name from the text's language: "Juan 3:16".
    output_->Verse(std::string(language_.books[book - 1].name) + " " +
                       std::to_string(formats::EndingNumber(reference.ChapterLabel().view())) + ":" +
                       std::to_string(formats::EndingNumber(reference.VerseNumber().view())),
                   text);
  }

  unsigned Count() const { return count_; }

 private:
  VerseOutput* output_;
  verscan::ResultFile* file_;
  const formats::Language& language_;
  unsigned count_ = 0;
};

// Makes the result file in the work directory, which becomes the current
// one, as VERSCAN's is when it writes there.
bool CreateResultFile(const TextFiles& text, const std::array<verscan::SearchWord, 3>& words, bool anyWord,
                      verscan::ResultFile& file, verscan::ResultFileName& name, std::string* error) {
  if (!text.workDirectoryReady(error)) return false;
  // The result file is opened and later removed by its bare name, so the current directory has to
  // be the work directory from here on.
  if (::chdir(text.workDirectory.c_str()) != 0) {
    *error = "cannot go to " + text.workDirectory;
    return false;
  }
  // Counting starts at 1, and ChooseResultFile sets the number, the name and the path that Create
  // is then given.
  verscan::DigitCounter<3> number(1);
  std::string path;
  name = verscan::ChooseResultFile(words[0], number, &path);
  if (!file.Create(words[0], number, name, path)) {
    *error = "cannot create " + text.workDirectory + "/" + std::string(name.trimmed());
    return false;
  }
  // "OR " carries a blank so that both forms are three characters wide.
  file.WriteHeader(words, anyWord ? "OR " : "AND");
  return true;
}

}  // namespace

int SearchCommand(const std::vector<std::string>& arguments, const FindText& findText, std::ostream& out,
                  std::ostream& err) {
  std::string error;
  const std::optional<SearchOptions> options = ReadOptions(arguments, &error);
  std::optional<TextFiles> text;
  // Skipped when the options were bad, so error still holds their message and the one check below
  // serves both failures.
  if (options) text = findText(options->common.text, &error);
  if (!text) {
    Complain(err, error);
    return kTrouble;
  }
  // Absolute, so that the books are still found from the work directory.
  const std::string bookDirectory = std::filesystem::absolute(text->bookDirectory).string();
  const formats::Language& language = LanguageOfBooks(bookDirectory);
  std::vector<int> books = WholeBible();
  if (options->bookList) {
    std::optional<std::vector<int>> listed = ParseBookList(*options->bookList, language, &error);
    if (!listed) {
      Complain(err, error);
      return kTrouble;
    }
    books = *listed;
  }
  const std::array<verscan::SearchWord, 3> words = SearchFields(options->words);
  verscan::ResultFile file;
  verscan::ResultFileName fileName;
  if (options->file && !CreateResultFile(*text, words, options->anyWord, file, fileName, &error)) {
    Complain(err, error);
    return kTrouble;
  }
  VerseOutput output(out, options->common.wrapWidth);
  // Verses are printed only when neither --count nor --file is given; with both of these, the
  // count comes out first and then the file's name.
  Found found(options->count || options->file ? nullptr : &output, options->file ? &file : nullptr, language);
  const verscan::SearchMode mode = options->anyWord ? verscan::SearchMode::Or : verscan::SearchMode::And;
  std::optional<IndexedBooks> indexed;
  // The index lives in the work directory, so a text without one is searched by reading the books
  // whole, and so are words that the index cannot look up.
  if (!text->workDirectory.empty() && WordIndex::LookupWords(words)) {
    std::string ignored;  // without the index the search still scans
    // Only the listed books are passed for loading, and the callback lets the work directory be
    // made ready, dropping any message if that fails.
    indexed = LoadWordIndex(BookPaths(bookDirectory), books, text->workDirectory + "/" + kWordIndexName,
                            [&] { return text->workDirectoryReady(&ignored); });
  }
  int status = kFound;
  for (int book : SearchBooks(books, bookDirectory, words, mode, found, indexed ? &indexed->index : nullptr,
                              indexed ? &indexed->files : nullptr)) {
    Complain(err, "cannot read " + BookPath(bookDirectory, book));
    // The verses found in the other books have already been handed on; the status alone turns to
    // trouble.
    status = kTrouble;
  }
  if (options->count) out << found.Count() << '\n';
  if (options->file) {
    // Closed before the removal below, and its result is kept because a failed write must also
    // remove the file.
    const bool written = file.Close();
    // As VERSCAN does: no file for no verses, and none that lacks some.
    if (found.Count() == 0 || !written) pc::dos::remove(fileName.view());
    if (!written) {
      Complain(err, "cannot write " + text->workDirectory + "/" + std::string(fileName.trimmed()));
      return kTrouble;
    }
    if (found.Count() > 0) out << text->workDirectory << "/" << fileName.trimmed() << '\n';
  }
  // Trouble outranks an empty result: an unreadable book gives 2 even when no verse was found.
  if (status == kFound && found.Count() == 0) status = kNothingFound;
  return status;
}

}  // namespace commandline
