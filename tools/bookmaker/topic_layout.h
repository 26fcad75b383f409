#pragma once
// A topic file, laid out like a search result file: the header box naming
// the topic, then each entry's name in a bar of colons followed by its
// passages, every verse under its reference line and followed by an empty
// line:
//   ::::: THE SOWER ::::::::...
//   ==>THE GOSPEL ACCORDING TO ST. MATTHEW  ...  CHAPTER 13  V:  3
//       3 And he spake many things unto them in parables, saying, Behold, a
//   sower went forth to sow;
//   (empty line)

#include <string>
#include <vector>

#include "bible_text.h"
#include "topic_tables.h"

namespace bookmaker {

// The reference line of a verse.
std::string ReferenceLine(int bookIndex, int chapter, int verse, const formats::Language& language = formats::English());
std::vector<std::string> TopicHeaderLines(const Topic& topic, const formats::Language& language = formats::English());
// The name in a bar of colons as wide as the header box.
std::string EntryNameLine(std::string_view name);
// Throws LayoutError when a passage is not in the text.
std::vector<std::string> TopicFileLines(const Topic& topic, const BibleText& text);

}  // namespace bookmaker
