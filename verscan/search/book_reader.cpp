#include "book_reader.h"

#include <algorithm>

namespace verscan {

BookReader::BookReader(ReferenceLine& reference, WordFilter* filter, std::size_t budget)
    : reference_(reference), filter_(filter), budget_(budget) {
  if (filter_ != nullptr) pass_.emplace(*filter_, budget);
}

bool BookReader::Open(std::string_view fileName) {
  file_ = pc::dos::MappedFile::open(fileName);
  if (!file_) return false;
  StartBook(file_.bytes());
  return true;
}

void BookReader::OpenBytes(std::string_view bytes) {
  file_ = pc::dos::MappedFile();
  StartBook(bytes);
}

void BookReader::StartBook(std::string_view bytes) {
  text_ = BookText(bytes, budget_);
  if (filter_ != nullptr) filter_->Start(bytes);
  if (pass_) pass_->Start(bytes);
  received_ = 0;
  allPlain_ = true;
}

LineKind BookReader::ApplyLine(BookEvents& events) {
  std::string_view text = line_.text;
  if (!line_.plain) {
    expanded_ = Expand(text);
    text = expanded_.view();
  }
  const std::size_t lineStart = text_.OffsetOf(line_.text.data());
  LineKind kind = ClassifyLine(text);
  switch (kind) {
    case LineKind::Blank:
      EndVerse(events);
      PassVerses(lineStart, lineStart + line_.text.size());
      break;
    case LineKind::BookHeading:
      events.OnBookHeading(BookLine(text));
      EndVerse(events);
      reference_.TakeBookTitle(text);
      PassVerses(text_.Position(), text_.Position());
      break;
    case LineKind::ChapterHeading:
      EndVerse(events);
      reference_.TakeChapterLabel(text);
      events.OnChapterHeading(reference_);
      PassVerses(text_.Position(), text_.Position());
      break;
    case LineKind::VerseStart:
      EndVerse(events);
      if (PassVerses(lineStart, lineStart + line_.text.size())) break;
      reference_.TakeVerseNumber(text);
      Append(text);
      break;
    case LineKind::Continuation:
      Append(text);
      break;
  }
  return kind;
}

bool BookReader::PassVerses(std::size_t from, std::size_t firstLineEnd) {
  if (!pass_) return false;
  const std::size_t to = pass_->Target(from, firstLineEnd);
  if (to <= from) return false;
  if (std::optional<std::string_view> start = pass_->LastVerseStart(from, to)) reference_.TakeVerseNumber(*start);
  text_.MoveTo(to);
  return true;
}

void BookReader::Append(std::string_view text) {
  const std::size_t slot = static_cast<std::size_t>(std::min(received_, VerseBuffer::kSlots - 1));
  if (line_.plain) {
    lines_[slot] = text;
  } else {
    expandedLines_[slot] = expanded_;
    lines_[slot] = expandedLines_[slot].view();
    allPlain_ = false;
  }
  if (received_ == 0) verseBegin_ = text_.OffsetOf(line_.text.data());
  verseEnd_ = text_.OffsetOf(line_.text.data() + line_.text.size());
  ++received_;
}

void BookReader::ReadToEnd(BookEvents& events) {
  for (ReadStep step; (step = ReadLine()) != ReadStep::End;) {
    if (step == ReadStep::Line) ApplyLine(events);
  }
  EndBook(events);
}

void BookReader::EndBook(BookEvents& events) {
  EndVerse(events);
  text_ = BookText();
  file_ = pc::dos::MappedFile();
}

// Every line taken into a verse has text, so a verse with lines has text.
void BookReader::EndVerse(BookEvents& events) {
  if (received_ == 0) return;
  if (filter_ == nullptr || !allPlain_ || filter_->MayMatch(verseBegin_, verseEnd_)) {
    verse_.Clear();
    const int kept = std::min(received_, VerseBuffer::kSlots);
    for (int i = 0; i < kept; ++i) verse_.Append(lines_[static_cast<std::size_t>(i)]);
    // Slot 30 took every line after the 29th in turn; the last is left.
    for (int i = kept; i < received_; ++i) verse_.Append(lines_.back());
    events.OnVerse(verse_, reference_);
  }
  received_ = 0;
  allPlain_ = true;
}

}  // namespace verscan
