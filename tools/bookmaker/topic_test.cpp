#include <gtest/gtest.h>

#include "book_layout.h"
#include "formats/book_table.h"
#include "formats/pc_letters.h"
#include "formats/result_header.h"
#include "package_files.h"
#include "testing/book_reader.h"
#include "testing/sample_text.h"
#include "topic_layout.h"
#include "verse_layout.h"

namespace bookmaker {
namespace {

TEST(Tables, TopicEntriesFitTheirLines) {
  ASSERT_EQ(Topics().size(), 2u);
  EXPECT_EQ(Topics()[0].fileName, "PARABLES.TXT");
  EXPECT_EQ(Topics()[1].fileName, "MIRACLES.TXT");
  for (const Topic& topic : Topics()) {
    for (const formats::Language* language : {&formats::English(), &formats::Spanish()}) {
      EXPECT_LE(topic.title.In(*language).size(), formats::kHeaderFieldWidth);
      EXPECT_LE(topic.subtitle.In(*language).size(), formats::kHeaderFieldWidth);
    }
    for (const TopicEntry& entry : topic.entries) {
      const std::string_view name = entry.name.english;
      EXPECT_EQ(EntryNameLine(name).size(), formats::kHeaderBoxWidth) << name;
      EXPECT_EQ(EntryNameLine(entry.name.spanish).size(), formats::kHeaderBoxWidth) << name;
      // Capitals, as the English names are.
      for (char c : entry.name.spanish) EXPECT_EQ(formats::PcUpper(static_cast<uint8_t>(c)), static_cast<uint8_t>(c)) << name;
      EXPECT_FALSE(entry.passages.empty()) << name;
      for (const Passage& passage : entry.passages) {
        EXPECT_TRUE(passage.bookIndex >= 39 && passage.bookIndex <= 42) << name;
        EXPECT_LE(passage.firstVerse, passage.lastVerse) << name;
      }
    }
  }
}

TEST(TopicLayout, HeaderBoxLikeAResultFile) {
  const std::vector<std::string> expected{
      std::string(78, ':'),
      ":::::::::::::::::This file created using SELAHWORD software.::::::::::::::::::",
      "::::::::::::::::::: Topic=         CHRIST'S PARABLES   :::::::::::::::::::::::",
      "::::::::::::::::::::::::::::::     IN THE FOUR GOSPELS :::::::::::::::::::::::",
      "::::::::::::::::::::::::::::::                         :::::::::::::::::::::::",
      std::string(78, ':'),
      "",
  };
  EXPECT_EQ(TopicHeaderLines(Topics()[0]), expected);
}

TEST(TopicLayout, EntryAndReferenceLines) {
  EXPECT_EQ(EntryNameLine("THE SOWER"), "::::: THE SOWER " + std::string(62, ':'));
  const std::string reference = ReferenceLine(39, 13, 3);
  EXPECT_EQ(reference, "==>THE GOSPEL ACCORDING TO ST. MATTHEW" + std::string(23, ' ') + "CHAPTER 13  V:  3");
  EXPECT_EQ(reference.size(), 78u);
  EXPECT_EQ(ReferenceLine(18, 119, 176).substr(61), "PSALM 119   V:176");
}

// Reads a topic file back: every reference line must be followed by the
// verse it names, laid out as in the book file, and an empty line.
TEST(TopicLayout, EveryPassageVerseUnderItsReference) {
  const BibleText& bible = testing::SampleBible();
  for (const Topic& topic : Topics()) {
    const std::vector<std::string> lines = TopicFileLines(topic, bible);
    EXPECT_EQ(testing::LineFaults(CrLfText(lines)), std::vector<std::string>{});
    size_t entries = 0, references = 0, expectedReferences = 0;
    for (const TopicEntry& entry : topic.entries)
      for (const Passage& passage : entry.passages) expectedReferences += passage.lastVerse - passage.firstVerse + 1;
    for (size_t i = TopicHeaderLines(topic).size(); i < lines.size(); ++i) {
      if (lines[i].starts_with("::::: ")) {
        ++entries;
        continue;
      }
      ASSERT_TRUE(lines[i].starts_with("==>")) << topic.fileName << " line " << i + 1 << ": " << lines[i];
      ++references;
      const std::string title = lines[i].substr(3, 58);
      int book = 0;
      while (book < formats::kBookCount && BookTitle(book) != title.substr(0, title.find_last_not_of(' ') + 1)) ++book;
      ASSERT_LT(book, formats::kBookCount) << lines[i];
      const int chapter = std::stoi(lines[i].substr(61 + lines[i].substr(61).find(' ')));
      const int verse = std::stoi(lines[i].substr(75));
      std::string verseBytes;
      for (++i; !lines[i].empty(); ++i) verseBytes += lines[i] + "\r\n";
      const testing::BookReading reading = testing::ReadBookFile(verseBytes);
      ASSERT_EQ(reading.verses.size(), 1u) << lines[i];
      EXPECT_EQ(reading.verses[0].verseNumber, std::to_string(verse));
      EXPECT_EQ(reading.verses[0].text, bible.books[book].chapters[chapter - 1][verse - 1]);
    }
    EXPECT_EQ(entries, topic.entries.size());
    EXPECT_EQ(references, expectedReferences);
  }
}

TEST(TopicLayout, PassageOutsideTheTextIsAnError) {
  BibleText shortText = testing::SampleBible();
  shortText.books[39].chapters.resize(4);
  try {
    TopicFileLines(Topics()[0], shortText);
    FAIL() << "no error";
  } catch (const LayoutError& error) {
    EXPECT_STREQ(error.what(), "PARABLES.TXT: THE LIGHT UNDER A BUSHEL: 40-MATT.TXT has no verse 5:14");
  }
}

}  // namespace
}  // namespace bookmaker
