#include "book_reader.h"

#include "book_layout.h"
#include "formats/book_line.h"

namespace bookmaker::testing {
namespace {

constexpr size_t kColumns = formats::kBookLineWidth;
constexpr size_t kTextAt = formats::kVerseTextColumn - 1;

std::string TrimmedRight(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::vector<std::string> SplitCrLf(std::string_view bytes, std::vector<std::string>& faults) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const size_t end = bytes.find("\r\n");
    const std::string_view line = bytes.substr(0, end);
    if (end == std::string_view::npos || line.find_first_of("\r\n") != std::string_view::npos)
      faults.push_back("line " + std::to_string(lines.size() + 1) + ": not ended by CR LF alone");
    lines.emplace_back(line);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 2);
  }
  return lines;
}

}  // namespace

std::vector<std::string> LineFaults(std::string_view bytes, formats::Letters letters) {
  std::vector<std::string> faults;
  const std::vector<std::string> lines = SplitCrLf(bytes, faults);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    if (line.size() > kColumns) faults.push_back(where + "longer than 80 characters");
    if (line.size() == kColumns && line.back() != ' ') faults.push_back(where + "text in column 80");
    for (const char c : line)
      if ((c < ' ' || c > '~') && !(letters == formats::Letters::kPc && IsPcTextByte(static_cast<uint8_t>(c)))) {
        faults.push_back(where + "not plain ASCII");
        break;
      }
  }
  return faults;
}

BookReading ReadBookFile(std::string_view bytes, formats::Letters letters) {
  BookReading reading;
  reading.faults = LineFaults(bytes, letters);
  std::vector<std::string> ignored;
  std::string title, chapterLabel;
  bool inVerse = false;  // whether continuation lines extend the last verse
  const std::vector<std::string> lines = SplitCrLf(bytes, ignored);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    line.resize(kColumns, ' ');
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    if (line.find_first_not_of(' ') == std::string::npos) {
      inVerse = false;
    } else if (line.starts_with(formats::kBookMark)) {
      inVerse = false;
      title = TrimmedRight(formats::kBookTitle.In(line));
    } else if (line.starts_with(formats::kChapterMark)) {
      inVerse = false;
      chapterLabel = TrimmedRight(formats::kChapterLabel.In(line));
    } else if (line.starts_with("  ")) {
      const std::string field(formats::kVerseNumber.In(line));
      const size_t digits = field.find_first_not_of(' ');
      const std::string number = digits == std::string::npos ? "" : field.substr(digits);
      if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        reading.faults.push_back(where + "verse number not right-aligned digits in columns 3-5");
      if (line[kTextAt - 1] != ' ' || line[kTextAt] == ' ') reading.faults.push_back(where + "verse text not from column 7");
      reading.verses.push_back({title, chapterLabel, number, TrimmedRight(std::string_view(line).substr(kTextAt))});
      inVerse = true;
    } else {
      if (line[0] == ' ') reading.faults.push_back(where + "continuation starts with a blank");
      if (!inVerse) {
        reading.faults.push_back(where + "continuation outside a verse");
        continue;
      }
      reading.verses.back().text += " " + TrimmedRight(line);
    }
  }
  return reading;
}

void PrintTo(const ReadVerse& verse, std::ostream* out) {
  *out << "{" << verse.title << " | " << verse.chapterLabel << " | " << verse.verseNumber << " | " << verse.text << "}";
}

std::vector<ReadVerse> ExpectedVerses(int bookIndex, const BookText& book, const formats::Language& language) {
  std::vector<ReadVerse> verses;
  const std::string title(BookTitle(bookIndex, language));
  for (size_t c = 0; c < book.chapters.size(); ++c)
    for (size_t v = 0; v < book.chapters[c].size(); ++v)
      if (!book.chapters[c][v].empty())
        verses.push_back({title, ChapterLabel(bookIndex, static_cast<int>(c) + 1, language), std::to_string(v + 1),
                        book.chapters[c][v]});
  return verses;
}

}  // namespace bookmaker::testing
