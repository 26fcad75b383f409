#include "book_contents.h"

#include "book_line.h"
#include "trimmed.h"

namespace formats {
namespace {

class ContentsBuilder {
 public:
  void Take(std::string_view line, std::size_t index) {
    switch (ClassifyLine(line)) {
      case LineKind::Blank:
        inVerse_ = false;
        break;
      case LineKind::BookHeading:
        inVerse_ = false;
        contents_.title = TrimmedRight(kBookTitle.In(line));
        break;
      case LineKind::ChapterHeading: {
        inVerse_ = false;
        const std::string_view label = TrimmedRight(kChapterLabel.In(line));
        const int number = EndingNumber(label);
        contents_.chapters.push_back(
            {number > 0 ? number : contents_.LastChapter() + 1, std::string(label), index, {}});
        break;
      }
      case LineKind::VerseStart: {
        auto& verses = CurrentChapter(index).verses;
        const int number = EndingNumber(kVerseNumber.In(line));
        const int previous = verses.empty() ? 0 : verses.back().number;
        verses.push_back({number > 0 ? number : previous + 1, std::string(VerseStartText(line)), index});
        inVerse_ = true;
        break;
      }
      case LineKind::Continuation:
        if (!inVerse_) break;  // a stray line outside a verse names nothing
        AppendVerseText(contents_.chapters.back().verses.back().text, line);
        break;
    }
  }

  BookContents Finish() { return std::move(contents_); }

 private:
  BookChapter& CurrentChapter(std::size_t index) {
    if (contents_.chapters.empty()) contents_.chapters.push_back({0, "", index, {}});
    return contents_.chapters.back();
  }

  BookContents contents_;
  bool inVerse_ = false;
};

}  // namespace

int EndingNumber(std::string_view text) {
  text = TrimmedRight(text);
  std::size_t start = text.size();
  while (start > 0 && start + 4 > text.size() && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
  int number = 0;
  for (char c : text.substr(start)) number = number * 10 + (c - '0');
  return number;
}

std::string_view VerseStartText(std::string_view line) {
  const std::size_t textFrom = kVerseNumber.Offset() + kVerseNumber.width;
  return textFrom < line.size() ? Trimmed(line.substr(textFrom)) : std::string_view();
}

void AppendVerseText(std::string& text, std::string_view more) {
  more = TrimmedRight(more);
  if (!text.empty() && !more.empty()) text += ' ';
  text += more;
}

const BookChapter* BookContents::Chapter(int number) const {
  for (const BookChapter& chapter : chapters)
    if (chapter.number == number) return &chapter;
  return nullptr;
}

// Lines end at CR LF, LF or a lone CR; a Ctrl-Z ends the text.
BookContents ReadBookContents(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1a'));
  ContentsBuilder builder;
  std::size_t index = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find_first_of("\r\n");
    builder.Take(bytes.substr(0, end), index++);
    if (end == std::string_view::npos) break;
    const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    bytes.remove_prefix(end + (crLf ? 2 : 1));
  }
  return builder.Finish();
}

}  // namespace formats
