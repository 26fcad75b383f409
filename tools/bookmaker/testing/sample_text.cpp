#include "sample_text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "formats/book_table.h"
#include "kjv_source.h"
#include "sword_source.h"

namespace bookmaker::testing {
namespace {

constexpr int kGospelVerses = 60;  // room for every passage of the topic tables
constexpr int kOtherVerses = 23;
constexpr int kLongerChapters = 462;  // chapters outside the Gospels with one verse more

bool IsGospel(int bookIndex) { return bookIndex >= 39 && bookIndex <= 42; }

constexpr std::array<std::string_view, 16> kWords{
    "And", "the", "LORD", "said", "unto", "Moses,", "a", "Mahershalalhashbaz", "BOOK", "of",
    "generations;", ".....", "heaven", "earth.", "I", "righteousness:"};

class Words {
 public:
  std::string Verse() {
    const bool longVerse = Next() % 50 == 0;
    const int count = longVerse ? 80 + static_cast<int>(Next() % 20) : 3 + static_cast<int>(Next() % 25);
    std::string text;
    bool lastWasMarker = false;
    for (int i = 0; i < count; ++i) {
      std::string_view word = kWords[Next() % kWords.size()];
      // Two heading markers in a row could leave no place to break a line.
      const bool marker = word == "BOOK" || word == ".....";
      if (marker && lastWasMarker) word = "the";
      lastWasMarker = word == "BOOK" || word == ".....";
      if (!text.empty()) text += ' ';
      text += word;
    }
    return text;
  }

 private:
  unsigned Next() {
    state_ = state_ * 1103515245u + 12345u;
    return state_ >> 16;
  }
  unsigned state_ = 1;
};

}  // namespace

const std::vector<SampleVerse>& SampleVerses() {
  static const std::vector<SampleVerse> kVerses = [] {
    std::vector<SampleVerse> verses;
    Words words;
    int otherChapters = 0;
    for (int book = 0; book < formats::kBookCount; ++book)
      for (int chapter = 1; chapter <= formats::BookFiles()[book].chapters; ++chapter) {
        const int count = IsGospel(book) ? kGospelVerses : kOtherVerses + (otherChapters++ < kLongerChapters);
        for (int verse = 1; verse <= count; ++verse) verses.push_back({{book, chapter, verse}, words.Verse()});
      }
    return verses;
  }();
  return kVerses;
}

BibleText TextOf(const std::vector<SampleVerse>& verses) {
  BibleText bible;
  bible.books.resize(formats::kBookCount);
  for (const SampleVerse& verse : verses) {
    auto& chapters = bible.books[verse.ref.bookIndex].chapters;
    chapters.resize(verse.ref.chapter);
    chapters.back().push_back(verse.text);
  }
  return bible;
}

const BibleText& SampleBible() {
  static const BibleText kBible = TextOf(SampleVerses());
  return kBible;
}

std::string WebInput(const std::vector<SampleVerse>& verses) {
  std::string input = "$$$[ Module Heading ]\n\n$$$[ Testament 1 Heading ]\n<milestone type=\"x-importer\"/>\n";
  VerseRef last{-1, 0, 0};
  for (const SampleVerse& verse : verses) {
    const std::string name = SwordReference(verse.ref).substr(0, SwordReference(verse.ref).rfind(' '));
    if (verse.ref.bookIndex == 39 && last.bookIndex == 38)
      input += "$$$Tobit 1:1\n<w>Tobit</w>\n$$$[ Testament 2 Heading ]\n\n";
    if (verse.ref.bookIndex != last.bookIndex) input += "$$$" + name + " 0:0\n<div sID=\"b\" type=\"book\"/>\n";
    if (verse.ref.chapter != last.chapter) input += "$$$" + name + " " + std::to_string(verse.ref.chapter) + ":0\n";
    input += "$$$" + SwordReference(verse.ref) + "\n";
    std::string text;
    for (size_t start = 0; start < verse.text.size();) {
      const size_t end = std::min(verse.text.find(' ', start), verse.text.size());
      text += "<w lemma=\"strong:H0001\">" + verse.text.substr(start, end - start) + "</w>";
      if (end < verse.text.size()) text += ' ';
      start = end + 1;
    }
    if (verse.ref.verse % 7 == 0) text += "<note placement=\"foot\">A note.</note>";
    input += text + "\n";
    last = verse.ref;
  }
  return input;
}

std::string KjvInput(const std::vector<SampleVerse>& verses) {
  std::string input;
  for (const SampleVerse& verse : verses) input += KjvReference(verse.ref) + " " + verse.text + "\n";
  return input;
}

SwordModule WebModule() { return SwordModuleFromConf("engWEB2015eb", "Versification=NRSVA\nLang=en\n"); }

}  // namespace bookmaker::testing
