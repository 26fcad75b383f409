/*
 * Checks a passage against a book already read, then gathers the verses in it. Checker tests both
 * ends first, and the first problem found is returned with no verses. The result holds pointers
 * into the BookContents, which must stay alive and unchanged while they are used. The passage's
 * book must be 1 to 66, as it indexes the tables directly.
 */
#include "passage_verses.h"

namespace formats {
namespace {

// The last number, not the count: verses 1, 2 and 4 give 4. It relies on ascending order.
int LastVerse(const BookChapter& chapter) { return chapter.verses.empty() ? 0 : chapter.verses.back().number; }

const BookVerse* FindVerse(const BookChapter& chapter, int number) {
  for (const BookVerse& verse : chapter.verses)
    if (verse.number == number) return &verse;
  return nullptr;
}

std::string Plural(int count, std::string_view word) {
  return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

class Checker {
 public:
  Checker(const Passage& passage, const BookContents& book, const Language& language)
      : book_(book),
        name_(language.books[passage.book - 1].name),
        oneChapter_(BookFiles()[passage.book - 1].chapters == 1) {}

  // The problem with chapter:verse, or nothing; kChapterEnd checks the chapter only.
  std::string Problem(int chapter, int verse) const {
    const BookChapter* found = chapter >= 1 ? book_.Chapter(chapter) : nullptr;
    if (found == nullptr)
      return "no chapter " + name_ + " " + std::to_string(chapter) + " (" + name_ + " has " +
             Plural(book_.LastChapter(), "chapter") + ")";
    // Has to precede the range test, which would take kChapterEnd for a verse number.
    if (verse == Passage::kChapterEnd) return "";
    const std::string where = oneChapter_ ? name_ : name_ + " " + std::to_string(chapter);
    if (verse < 1 || verse > LastVerse(*found))
      return NoVerse(chapter, verse) + " (" + where + " has " + Plural(LastVerse(*found), "verse") + ")";
    return "";
  }

  std::string LeftOut(int chapter, int verse) const { return NoVerse(chapter, verse) + " (this text leaves it out)"; }

 private:
  std::string NoVerse(int chapter, int verse) const {
    const std::string verseText = std::to_string(verse);
    return "no verse " + name_ + " " + (oneChapter_ ? verseText : std::to_string(chapter) + ":" + verseText);
  }

  const BookContents& book_;
  std::string name_;
  bool oneChapter_;
};

}  // namespace

PassageVerses SelectVerses(const Passage& passage, const BookContents& book, const Language& language) {
  const Checker checker(passage, book, language);
  PassageVerses selected;
  for (const auto& [chapter, verse] :
       {std::pair{passage.fromChapter, passage.fromVerse}, std::pair{passage.toChapter, passage.toVerse}}) {
    selected.problem = checker.Problem(chapter, verse);
    if (!selected.problem.empty()) return selected;
  }
  // Only a single verse left out is a problem; a range passes over it, so 3:2-4 yields 2 and 4.
  // The chapter pointer can be used because the loop above has found the chapter.
  const bool oneVerse = passage.fromChapter == passage.toChapter && passage.fromVerse == passage.toVerse;
  if (oneVerse && FindVerse(*book.Chapter(passage.fromChapter), passage.fromVerse) == nullptr) {
    selected.problem = checker.LeftOut(passage.fromChapter, passage.fromVerse);
    return selected;
  }
  for (const BookChapter& chapter : book.chapters) {
    if (chapter.number < passage.fromChapter || chapter.number > passage.toChapter) continue;
    for (const BookVerse& verse : chapter.verses) {
      // The verse limits apply in the first and last chapter alone: for 3:4-4:1, 4:1 is taken
      // although 1 is less than 4.
      const bool afterStart = chapter.number > passage.fromChapter || verse.number >= passage.fromVerse;
      const bool beforeEnd = chapter.number < passage.toChapter || verse.number <= passage.toVerse;
      if (afterStart && beforeEnd) selected.verses.push_back({&chapter, &verse});
    }
  }
  return selected;
}

}  // namespace formats
