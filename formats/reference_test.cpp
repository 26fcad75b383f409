/*
 * Checks the parsing and naming of references with the English book names. One table sends lists
 * through ParseReferences and compares the passages found and the first problem. The other tests
 * cover a bad item in the middle of a list, the lookup of books by their names, and the way from a
 * typed reference through Passage to PassageName.
 */
#include "formats/reference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/book_names.h"

namespace formats {
namespace {

constexpr int E = Passage::kChapterEnd;

// Each reference list and the passages it names, or the problem of its
// first item.
struct Case {
  std::string_view text;
  // In the order book, first chapter, first verse, last chapter, last verse: {43, 3, 16, 3, 18} is
  // John 3:16-18. An item with a problem adds nothing here.
  std::vector<Passage> passages;
  // Left empty, it demands that no item of the list fails.
  std::string_view problem = "";
};

// Passages are compared as text so that a failed check prints chapters and verses, with "end" in
// place of the largest int.
std::string Show(const std::vector<Passage>& passages) {
  std::string shown;
  for (const Passage& p : passages)
    shown += "{" + std::to_string(p.book) + " " + std::to_string(p.fromChapter) + ":" + std::to_string(p.fromVerse) +
             "-" + std::to_string(p.toChapter) + ":" +
             (p.toVerse == E ? std::string("end") : std::to_string(p.toVerse)) + "}";
  return shown;
}

TEST(References, AsPeopleWriteThem) {
  const Case cases[] = {
      {"John 3:16", {{43, 3, 16, 3, 16}}},
      {"jn3:16", {{43, 3, 16, 3, 16}}},
      {"JOHN 3:16", {{43, 3, 16, 3, 16}}},
      {"Jn. 3:16-18", {{43, 3, 16, 3, 18}}},
      {"John 3.16", {{43, 3, 16, 3, 16}}},
      {"John 3:16\u201318", {{43, 3, 16, 3, 18}}},
      {"1 Cor 13", {{46, 13, 1, 13, E}}},
      {"1co13:4-7", {{46, 13, 4, 13, 7}}},
      {"I Corinthians 13", {{46, 13, 1, 13, E}}},
      {"Second Kings 2:11", {{12, 2, 11, 2, 11}}},
      {"iii john 4", {{64, 1, 4, 1, 4}}},
      {"Ps 23", {{19, 23, 1, 23, E}}},
      {"Psalm 119:105", {{19, 119, 105, 119, 105}}},
      {"Song of Solomon 2", {{22, 2, 1, 2, E}}},
      {"songofsongs 2:1", {{22, 2, 1, 2, 1}}},
      {"Jude 3", {{65, 1, 3, 1, 3}}},
      {"Jude 3-5", {{65, 1, 3, 1, 5}}},
      {"Jude 1:3", {{65, 1, 3, 1, 3}}},
      {"Gen 1:1-2:3", {{1, 1, 1, 2, 3}}},
      {"Gen 1-3", {{1, 1, 1, 3, E}}},
      {"Gen 1-2:3", {{1, 1, 1, 2, 3}}},
      {"Ruth", {{8, 1, 1, 4, E}}},
      {"Deuter 6:4", {{5, 6, 4, 6, 4}}},
      {"Phil 4:13", {{50, 4, 13, 4, 13}}},
      {"Phile 1:6", {{57, 1, 6, 1, 6}}},
      {"Rev 22:21", {{66, 22, 21, 22, 21}}},
      // Lists: a comma after a verse goes on with verses, a semicolon with chapters.
      {"Rom 3:23; 6:23", {{45, 3, 23, 3, 23}, {45, 6, 23, 6, 23}}},
      {"John 3:16, 18", {{43, 3, 16, 3, 16}, {43, 3, 18, 3, 18}}},
      {"John 3:16-18, 20-21", {{43, 3, 16, 3, 18}, {43, 3, 20, 3, 21}}},
      {"Gen 1:1-2:3, 5", {{1, 1, 1, 2, 3}, {1, 2, 5, 2, 5}}},
      {"Ps 23, 24", {{19, 23, 1, 23, E}, {19, 24, 1, 24, E}}},
      {"John 3:16; 4", {{43, 3, 16, 3, 16}, {43, 4, 1, 4, E}}},
      {"John 3:16, 1 John 4:8; Rom 5", {{43, 3, 16, 3, 16}, {62, 4, 8, 4, 8}, {45, 5, 1, 5, E}}},
      {"John 3:16;; ", {{43, 3, 16, 3, 16}}},
      // One after another without a separator, as separate arguments give them.
      {"John 3:16 Rom 5:8", {{43, 3, 16, 3, 16}, {45, 5, 8, 5, 8}}},
      {"John 3:16 1 Cor 13 II Kings 2", {{43, 3, 16, 3, 16}, {46, 13, 1, 13, E}, {12, 2, 1, 2, E}}},
      {"1 John 4:8 3 John 2", {{62, 4, 8, 4, 8}, {64, 1, 2, 1, 2}}},
      // Problems.
      {"Jhnn 3:16", {}, "not a reference: \"Jhnn 3:16\" (no book is called \"Jhnn\")"},
      {"Ju 3", {}, "not a reference: \"Ju 3\" (\"Ju\" could be Judges or Jude)"},
      {"3:16", {}, "not a reference: \"3:16\" (no book named before it)"},
      {"John 3:", {}, "not a reference: \"John 3:\""},
      {"John 3:16-", {}, "not a reference: \"John 3:16-\""},
      {"John 3:16:2", {}, "not a reference: \"John 3:16:2\""},
      {"John 3x", {}, "not a reference: \"John 3x\""},
      {"John 3:18-16", {}, "not a reference: \"John 3:18-16\" (it ends before it begins)"},
      {"Gen 3-1", {}, "not a reference: \"Gen 3-1\" (it ends before it begins)"},
  };
  for (const Case& c : cases) {
    const std::vector<ParsedReference> parsed = ParseReferences(c.text, English());
    std::vector<Passage> passages;
    std::string problem;
    for (const ParsedReference& reference : parsed) {
      if (reference.problem.empty()) passages.push_back(reference.passage);
      // Keeps the first problem and goes on collecting, so good passages after a bad item would
      // still show in the comparison.
      if (problem.empty()) problem = reference.problem;
    }
    // The list text is added to the message because all rows share these two checks.
    EXPECT_EQ(Show(passages), Show(c.passages)) << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
  }
}

// A bad item costs only itself; the items after it still take their book
// from the last good one.
TEST(References, BadItemInAList) {
  const std::vector<ParsedReference> parsed = ParseReferences("John 3:16; Jhnn 4; 5:1", English());
  // Stops the test here on a wrong count, since the lines below index the items.
  ASSERT_EQ(parsed.size(), 3u);
  EXPECT_EQ(parsed[1].written, "Jhnn 4");
  EXPECT_FALSE(parsed[1].problem.empty());
  // "Jhnn 4" fails at the book lookup, before ParseItem writes its context, so "5:1" is still read
  // in John, book 43.
  EXPECT_EQ(parsed[2].passage, (Passage{43, 5, 1, 5, 1}));
}

// Find gives back one book for a name, so a name listed under two books fails for at least one of
// them.
TEST(References, EveryBookByItsNamesAndNoNameTwice) {
  const BookNames names(English());
  for (int book = 1; book <= kBookCount; ++book) {
    const BookWords& words = English().books[book - 1];
    EXPECT_EQ(names.Find(words.name).book, book) << words.name;
    // The other names stand in one string with '|' between them; an empty string means the loop
    // has nothing to check.
    std::string_view others = words.alsoCalled;
    while (!others.empty()) {
      const std::string_view name = others.substr(0, others.find('|'));
      EXPECT_EQ(names.Find(name).book, book) << name;
      // Takes the name and the bar after it. The last name has no bar, so the count is held to
      // what is left: for "a|b" it removes 2 characters, then 1.
      others.remove_prefix(std::min(others.size(), name.size() + 1));
    }
  }
}

// Each text is parsed and then written out again, so a row fails when either direction is wrong.
// "Gen 1-2:3" comes back as "Genesis 1:1-2:3" because the passage stores the verse 1 that the text
// left out.
TEST(References, Names) {
  struct {
    std::string_view text;
    std::string_view name;
  } cases[] = {
      {"jn3:16", "John 3:16"}, {"John 3:16-18", "John 3:16-18"}, {"gen1:1-2:3", "Genesis 1:1-2:3"},
      {"ps 23", "Psalms 23"},  {"ps 23-24", "Psalms 23-24"},     {"ruth", "Ruth"},
      {"jude 3", "Jude 3"},    {"jude 3-5", "Jude 3-5"},         {"Gen 1-2:3", "Genesis 1:1-2:3"},
  };
  for (const auto& c : cases) {
    const std::vector<ParsedReference> parsed = ParseReferences(c.text, English());
    // Each text here is a single reference, and parsed[0] is read next.
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(PassageName(parsed[0].passage, English()), c.name);
  }
}

}  // namespace
}  // namespace formats
