#include "book_reader.h"

namespace verscan {

bool BookReader::Open(std::string_view fileName) {
  file_ = pc::dos::File::open(fileName, pc::dos::Access::kRead);
  if (!file_) return false;
  source_ = std::make_unique<FileByteSource>(file_);
  StartBook();
  return true;
}

void BookReader::OpenBytes(std::string_view bytes) {
  file_ = pc::dos::File();
  source_ = std::make_unique<MemoryByteSource>(bytes);
  StartBook();
}

void BookReader::StartBook() {
  lines_.emplace(*source_);
  verse_.Clear();
}

bool BookReader::ReadLine() { return lines_ && lines_->Next(line_); }

LineKind BookReader::ApplyLine(BookEvents& events) {
  LineKind kind = ClassifyLine(line_);
  switch (kind) {
    case LineKind::Blank:
      EndVerse(events);
      break;
    case LineKind::BookHeading:
      events.OnBookHeading(line_);
      EndVerse(events);
      reference_.TakeBookTitle(line_);
      break;
    case LineKind::ChapterHeading:
      EndVerse(events);
      reference_.TakeChapterLabel(line_);
      events.OnChapterHeading(reference_);
      break;
    case LineKind::VerseStart:
      EndVerse(events);
      reference_.TakeVerseNumber(line_);
      verse_.Append(line_);
      break;
    case LineKind::Continuation:
      verse_.Append(line_);
      break;
  }
  return kind;
}

void BookReader::EndBook(BookEvents& events) {
  EndVerse(events);
  lines_.reset();
  source_.reset();
  file_.close();
}

void BookReader::EndVerse(BookEvents& events) {
  if (verse_.HasText()) events.OnVerse(verse_, reference_);
  verse_.Clear();
}

}  // namespace verscan
