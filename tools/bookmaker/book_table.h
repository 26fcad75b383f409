#pragma once
// The 66 books as the package names and heads them.

#include <array>
#include <string>
#include <string_view>

namespace bookmaker {

struct BookEntry {
  std::string_view fileName;  // "01-GENS.TXT": the two digits are the book number
  std::string_view title;     // heading title, capitals, at most kTitleWidth characters
  int chapters;
};

inline constexpr int kBookCount = 66;
inline constexpr int kTitleWidth = 58;
inline constexpr int kPsalmsIndex = 18;

// Entry i is book number i + 1.
const std::array<BookEntry, kBookCount>& BookTable();

// "CHAPTER 3", or "PSALM 23" in the Psalms.
std::string ChapterLabel(int bookIndex, int chapter);

}  // namespace bookmaker
