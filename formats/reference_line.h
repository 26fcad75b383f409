#pragma once
// The line above each verse in a result file or a topic file:
//   ==>THE GOSPEL ACCORDING TO ST. JOHN ...           CHAPTER 3   V: 16
// "==>", the book title (kBookTitle's width), the chapter label
// (kChapterLabel's), "V:" and the verse number (kVerseNumber's), each field
// blank-padded or cut to its width.

#include <cstddef>
#include <string>
#include <string_view>

namespace formats {

inline constexpr std::size_t kReferenceLineWidth = 78;

std::string ReferenceLine(std::string_view title, std::string_view chapterLabel, std::string_view verseNumber);

}  // namespace formats
