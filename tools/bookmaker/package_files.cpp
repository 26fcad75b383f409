/*
 * Lays out the whole text as named byte strings in memory: each book, then each topic, goes
 * through its layout function, and CrLfText joins the lines. A layout error therefore surfaces
 * before a caller has any files to install.
 */
#include "package_files.h"

#include "book_layout.h"
#include "formats/book_table.h"
#include "topic_layout.h"

namespace bookmaker {

std::string CrLfText(const std::vector<std::string>& lines) {
  size_t size = 0;
  // The 2 counts CR and LF: lines "ab" and "" take 4 + 2 = 6 bytes.
  for (const auto& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

std::vector<OutputFile> MakePackageFiles(const BibleText& text) {
  std::vector<OutputFile> files;
  for (int book = 0; book < formats::kBookCount; ++book)
    files.push_back({std::string(BookFileName(book)), CrLfText(BookFileLines(book, text.books[book], *text.language))});
  for (const Topic& topic : Topics())
    files.push_back({std::string(topic.fileName), CrLfText(TopicFileLines(topic, text))});
  return files;
}

}  // namespace bookmaker
