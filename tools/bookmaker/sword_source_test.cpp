/*
 * Checks the SWORD reader on whole exports and on small faulty ones. Sample verses are turned into
 * export form by the testing helpers, read with ReadSwordText and compared with the text built
 * directly from the verses; the Spanish case goes on to the bytes of a book file. Settings are
 * tested from .conf text and through the search in the module directories, for which one test
 * changes SWORD_PATH and puts it back. The faulty inputs form a table, each with its line and
 * message.
 */
#include "sword_source.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "package_files.h"
#include "pc/testing/files.h"
#include "testing/input_error.h"
#include "testing/sample_text.h"

namespace bookmaker {
namespace {

using testing::SampleVerse;

// Indexes count from 0 in book order, so the last of the 66 books is 65 and Psalms, in the
// reference, is 18. Tobit gives none here; it is ParseKey that passes over such a book without an
// error.
TEST(WebSource, BookNamesOfTheModule) {
  EXPECT_EQ(SwordBookIndex("Genesis"), 0);
  EXPECT_EQ(SwordBookIndex("I Samuel"), 8);
  EXPECT_EQ(SwordBookIndex("Song of Solomon"), 21);
  EXPECT_EQ(SwordBookIndex("III John"), 63);
  EXPECT_EQ(SwordBookIndex("Revelation of John"), 65);
  EXPECT_EQ(SwordBookIndex("Tobit"), std::nullopt);
  EXPECT_EQ(SwordReference({18, 119, 176}), "Psalms 119:176");
}

// The sample text with the module's two extra verse numbers, left empty as
// the module leaves them, and one verse that holds only a footnote.
std::vector<SampleVerse> ModuleVerses() {
  std::vector<SampleVerse> verses = testing::SampleVerses();
  for (const VerseRef after : {VerseRef{63, 1, 23}, VerseRef{65, 22, 23}}) {
    const auto at = std::find_if(verses.begin(), verses.end(), [after](const auto& v) { return v.ref == after; });
    verses.insert(at + 1, {{after.bookIndex, after.chapter, after.verse + 1}, ""});
  }
  verses[100].text = "";
  return verses;
}

TEST(WebSource, WholeTextWithoutMarkupAndLeftOutBooks) {
  const std::vector<SampleVerse> verses = ModuleVerses();
  ASSERT_EQ(verses.size(), 31104u);
  const BibleText text = ReadSwordText(testing::WebInput(verses), testing::WebModule());
  const BibleText expected = testing::TextOf(verses);
  ASSERT_EQ(text.books.size(), expected.books.size());
  for (size_t book = 0; book < text.books.size(); ++book)
    EXPECT_EQ(text.books[book].chapters, expected.books[book].chapters) << book;
}

TEST(SwordSource, ModuleSettingsFromItsConf) {
  // The conf has CR LF line ends; a carriage return kept in the values would match neither table.
  const SwordModule spanish = SwordModuleFromConf("spaRV1909eb", "[spaRV1909eb]\r\nVersification=KJV\r\nLang=es\r\n");
  EXPECT_EQ(spanish.versification->verses, 31102);
  // Languages are compared by address: a module points to the shared table, not to a copy.
  EXPECT_EQ(spanish.language, &formats::Spanish());
  const SwordModule plain = SwordModuleFromConf("plain", "Description=x\n");  // SWORD's defaults
  EXPECT_EQ(plain.versification->name, "KJV");
  EXPECT_EQ(plain.language, &formats::English());
  EXPECT_EQ(testing::WebModule().versification->verses, 31104);
  // Each conf has one bad setting and leaves the other at its default, so either one alone has to
  // throw.
  for (const char* conf : {"Versification=Catholic\n", "Lang=de\n"}) EXPECT_THROW(SwordModuleFromConf("m", conf), InputError);
}

// The .conf is found in $SWORD_PATH whatever the case of its name; an
// entry of that name that is no file is not taken for it.
TEST(SwordSource, FindsTheModuleConf) {
  namespace fs = std::filesystem;
  const pc::testing::ScratchDirectory scratch;
  const std::string& root = scratch.path();
  // A directory whose name matches: only the test for a regular file keeps the search from taking
  // it.
  fs::create_directories(fs::path(root) / "mods.d" / "folder.conf");
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // search.
  std::ofstream(fs::path(root) / "mods.d" / "SpaTest.conf") << "[SpaTest]\nLang=es\n";
  const char* oldPath = std::getenv("SWORD_PATH");
  // Copied because setenv may invalidate the pointer that getenv gave.
  const std::string savedPath = oldPath != nullptr ? oldPath : "";
  ::setenv("SWORD_PATH", root.c_str(), 1);
  EXPECT_EQ(FindSwordModule("spatest").language, &formats::Spanish());
  const InputError error = testing::ErrorOf([] { FindSwordModule("folder"); });
  EXPECT_EQ(std::string(error.what()), "no SWORD module folder is installed (its .conf file was not found)");
  // Restoring an unset variable as an empty one would not be the same: FindSwordModule tests only
  // whether it exists.
  if (oldPath != nullptr) {
    ::setenv("SWORD_PATH", savedPath.c_str(), 1);
  } else {
    ::unsetenv("SWORD_PATH");
  }
}

// The sample text in the King James versification as a Spanish module: the
// letters stay letters of the PC set, and the book files take the Spanish
// titles and chapter labels.
TEST(SwordSource, SpanishModule) {
  std::vector<SampleVerse> verses = testing::SampleVerses();
  verses[0].text = "EN el principio cri\xC3\xB3 Dios. \xC3\x81NGEL";
  const SwordModule module = SwordModuleFromConf("spanish", "Versification=KJV\nLang=es\n");
  const BibleText text = ReadSwordText(testing::WebInput(verses), module);
  // The two UTF-8 bytes C3 B3 become the one PC byte A2, while the accented capital A becomes a
  // plain A.
  EXPECT_EQ(text.books[0].chapters[0][0], "EN el principio cri\xA2 Dios. ANGEL");
  const std::string genesis = MakePackageFiles(text).at(0).bytes;
  EXPECT_TRUE(genesis.starts_with("BOOK             EL PRIMER LIBRO DE MOIS\x90S, LLAMADO G\x90NESIS\r\n\r\n"
                                  ".....CAPITULO 1\r\n    1 EN el principio cri\xA2 Dios. ANGEL\r\n"))
      << genesis.substr(0, 200);
  // The King James versification has no 3 John 1:15.
  verses.insert(verses.begin() + 31083, {{63, 1, 15}, "x"});
  EXPECT_THROW(ReadSwordText(testing::WebInput(verses), module), InputError);
}

using testing::BadInput;

class WebBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(WebBadInput, NamesTheLine) {
  const InputError error = testing::ErrorOf([] { ReadSwordText(GetParam().input, testing::WebModule()); });
  EXPECT_EQ(error.line(), GetParam().line);
  EXPECT_EQ(error.what(), GetParam().message);
}

const std::string kGarbledKey = "garbled key line: expected a reference such as $$$Genesis 1:1";

INSTANTIATE_TEST_SUITE_P(
    Cases, WebBadInput,
    ::testing::Values(
        BadInput{"unknown_book", "$$$Genesis 1:1\na\n$$$Genesys 1:2\nb\n", 3, "unknown book name \"Genesys\""},
        BadInput{"key_without_verse", "$$$Genesis 1:1\na\n$$$Genesis 1\nb\n", 3, kGarbledKey},
        BadInput{"key_with_letters", "$$$Genesis 1:1\na\n$$$Genesis 1:2a\nb\n", 3, kGarbledKey},
        BadInput{"text_before_any_key", "In the beginning\n", 1,
               "garbled input: expected a key line such as $$$Genesis 1:1"},
        BadInput{"missing_verse", "$$$Genesis 1:1\na\n$$$Genesis 1:3\nb\n", 3,
               "verses are missing between Genesis 1:1 and Genesis 1:3"},
        BadInput{"broken_markup_names_the_key", "$$$Genesis 1:1\na\n$$$Genesis 1:2\n<w>b\n<note>c\n", 3,
               "an element is not closed"},
        BadInput{"truncated", "$$$Genesis 1:1\na\n", 2,
               "the input stops after Genesis 1:1 with 1 verses: the text is incomplete"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace bookmaker
