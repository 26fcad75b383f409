/*
 * Turns the arguments of a show command into printed verses. The words left once the common
 * options are taken out are joined into one string, which is parsed with the book names of the
 * text's language. Each parsed reference then goes its own way: its book is loaded through a
 * cache, its verses are selected, and they are printed under the headings they start. A reference
 * that fails is reported and the loop goes on, so it changes the exit status but not what the
 * others print.
 */
#include "show_command.h"

#include <fstream>
#include <map>
#include <sstream>

#include "command_options.h"
#include "formats/passage_verses.h"
#include "pc/cp437.h"
#include "text_language.h"
#include "verse_output.h"

namespace commandline {
namespace {

// The book files a command reads, each read once.
class Books {
 public:
  explicit Books(std::string directory) : directory_(std::move(directory)) {}

  // Nothing when the file cannot be read; Path says which.
  const formats::BookContents* Book(int number) {
    // A failed read is stored too, as an empty optional, so a missing book named in several
    // references is tried once. Inserting into a map moves no other entry, so pointers handed out
    // earlier stay good while this object lives.
    auto found = books_.find(number);
    if (found == books_.end()) {
      std::ifstream in(Path(number), std::ios::binary);
      std::optional<formats::BookContents> contents;
      if (in) {
        std::ostringstream bytes;
        bytes << in.rdbuf();
        contents = formats::ReadBookContents(bytes.str());
      }
      found = books_.emplace(number, std::move(contents)).first;
    }
    return found->second ? &*found->second : nullptr;
  }

  std::string Path(int number) const { return BookPath(directory_, number); }

 private:
  std::string directory_;
  std::map<int, std::optional<formats::BookContents>> books_;
};

void Print(const formats::PassageVerses& selected, const formats::BookContents& book, std::string_view name,
           VerseOutput& output) {
  for (const formats::PassageVerse& found : selected.verses) {
    // Compared by address, so the selection must point into this same book. For John 1:2-2:1 the
    // first verse gets no heading and 2:1 gets its chapter's label.
    const bool chapterStarts = found.verse == &found.chapter->verses.front();
    if (chapterStarts && found.chapter == &book.chapters.front()) {
      output.Headings({book.title, found.chapter->label});
    } else if (chapterStarts) {
      output.Headings({found.chapter->label});
    }
    output.Verse(
        std::string(name) + " " + std::to_string(found.chapter->number) + ":" + std::to_string(found.verse->number),
        found.verse->text);
  }
}

// "1 Samuel: 1 Sam, 1 Sa, 1 Sm": each book's name and the others it goes by.
void PrintBookNames(const formats::Language& language, std::ostream& out) {
  for (const formats::BookWords& words : language.books) {
    std::string others(words.alsoCalled);
    // The search goes on from the place just replaced, which holds no bar any more: "1 Sam|1 Sa"
    // becomes "1 Sam, 1 Sa".
    for (std::size_t bar = others.find('|'); bar != std::string::npos; bar = others.find('|', bar))
      others.replace(bar, 1, ", ");
    out << words.name << ": " << others << '\n';
  }
}

}  // namespace

int ShowCommand(const std::vector<std::string>& arguments, const FindText& findText, std::ostream& out,
                std::ostream& err) {
  std::vector<std::string> words = arguments;
  std::string error;
  const std::optional<CommonOptions> options = TakeCommonOptions(words, &error);
  if (!options) {
    Complain(err, error);
    return kTrouble;
  }
  std::string references;
  for (const std::string& word : words) {
    if (word == "--books") {
      // A text that is not found does not fail the listing: the English names are printed and the
      // error is dropped.
      const std::optional<TextFiles> text = findText(options->text, &error);
      PrintBookNames(text ? LanguageOfBooks(text->bookDirectory) : formats::English(), out);
      return kFound;
    }
    // A lone "-" is not taken for an option and stays part of the reference.
    if (word.size() > 1 && word.front() == '-') {
      Complain(err, "unknown option: " + word);
      return kTrouble;
    }
    references += (references.empty() ? "" : " ") + pc::utf8ToScreenText(word);  // typed in UTF-8
  }
  if (references.empty()) {
    Complain(err, "show needs a reference, as in: selahword show John 3:16");
    return kTrouble;
  }
  const std::optional<TextFiles> text = findText(options->text, &error);
  if (!text) {
    Complain(err, error);
    return kTrouble;
  }
  const formats::Language& language = LanguageOfBooks(text->bookDirectory);
  Books books(text->bookDirectory);
  VerseOutput output(out, options->wrapWidth);
  int status = kFound;
  for (const formats::ParsedReference& parsed : formats::ParseReferences(references, language)) {
    // The first trouble is the one told: a parse problem keeps the book from being loaded, and an
    // unreadable book leaves the selection empty. Past the check for problems, book is therefore
    // not null.
    std::string problem = parsed.problem;
    const formats::BookContents* book = problem.empty() ? books.Book(parsed.passage.book) : nullptr;
    if (problem.empty() && book == nullptr) problem = "cannot read " + books.Path(parsed.passage.book);
    const formats::PassageVerses selected =
        book != nullptr ? formats::SelectVerses(parsed.passage, *book, language) : formats::PassageVerses{};
    if (problem.empty()) problem = selected.problem;
    if (!problem.empty()) {
      Complain(err, problem);
      status = kTrouble;
      continue;
    }
    // Book numbers count from 1, the language's list from 0.
    Print(selected, *book, language.books[parsed.passage.book - 1].name, output);
  }
  return status;
}

}  // namespace commandline
