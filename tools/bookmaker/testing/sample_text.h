#pragma once
// A made-up text with the full shape of the Bible (every book and chapter,
// 31,102 verses), so that the whole conversion can be tested without the
// real text. Verses vary in length, a few run over many lines, and the words
// "BOOK" and "....." turn up where a line might begin.

#include <string>
#include <vector>

#include "bible_text.h"
#include "sword_source.h"

namespace bookmaker::testing {

struct SampleVerse {
  VerseRef ref;
  std::string text;
};

const std::vector<SampleVerse>& SampleVerses();
const BibleText& SampleBible();  // TextOf(SampleVerses())
BibleText TextOf(const std::vector<SampleVerse>& verses);

// The verses as the King James source prints them, one a line.
std::string KjvInput(const std::vector<SampleVerse>& verses);
// The verses as mod2imp exports a module: headings, book and chapter
// introductions, a deuterocanonical book after Malachi, every word in
// markup and a footnote now and then.
std::string WebInput(const std::vector<SampleVerse>& verses);
// The World English Bible's module settings, as its .conf gives them.
SwordModule WebModule();

}  // namespace bookmaker::testing
