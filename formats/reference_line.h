#pragma once
// The line above each verse in a result file or a topic file:
//   ==>THE GOSPEL ACCORDING TO ST. JOHN ...           CHAPTER 3   V: 16
// "==>", the book title (kBookTitle's width), the chapter label
// (kChapterLabel's), "V:" and the verse number (kVerseNumber's), each field
// blank-padded or cut to its width.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "book_line.h"

namespace formats {

inline constexpr std::size_t kReferenceLineWidth = 78;

std::string ReferenceLine(std::string_view title, std::string_view chapterLabel, std::string_view verseNumber);

// The line kept in place by a writer of many of them: a field is written
// again only when it changes.
class ReferenceLineText {
 public:
  ReferenceLineText();

  void SetTitle(std::string_view title) { SetField(kTitleAt, kBookTitle.width, title); }
  void SetChapterLabel(std::string_view label) { SetField(kChapterAt, kChapterLabel.width, label); }
  void SetVerseNumber(std::string_view number) { SetField(kVerseAt, kVerseNumber.width, number); }

  std::string_view view() const { return {line_.data(), line_.size()}; }

 private:
  static constexpr std::size_t kTitleAt = 3;
  static constexpr std::size_t kChapterAt = kTitleAt + kBookTitle.width;
  static constexpr std::size_t kVerseMarkAt = kChapterAt + kChapterLabel.width;
  static constexpr std::size_t kVerseAt = kVerseMarkAt + 2;
  static_assert(kVerseAt + kVerseNumber.width == kReferenceLineWidth);

  void SetField(std::size_t at, std::size_t width, std::string_view text);

  std::array<char, kReferenceLineWidth> line_;
};

}  // namespace formats
