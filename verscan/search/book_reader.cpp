/*
 * Reads a book from a file window or from memory and gathers lines into a verse until a blank
 * line, a heading, the next verse or the end of the book closes it. A closed verse goes to the
 * events with the shared reference, unless the filter rules it out; with a filter, stretches of
 * verses can also be jumped over. A book must be opened before it is read, and the window moves on
 * when a line runs past its end.
 */
#include "book_reader.h"

#include <algorithm>
#include <cstring>

namespace verscan {

// A window of at least 160 bytes cannot be filled by the scanned part of an unfinished line alone,
// of which ReadOn keeps at most 80.
BookReader::BookReader(ReferenceLine& reference, WordFilter* filter, std::size_t budget, std::size_t window)
    : reference_(reference), filter_(filter), budget_(budget), windowSize_(std::max(window, 2 * kBookLineWidth)) {
  if (filter_ != nullptr) pass_.emplace(*filter_, budget);
}

bool BookReader::Open(std::string_view fileName) {
  file_ = pc::dos::File::open(fileName, pc::dos::Access::kRead);
  if (!file_) return false;
  // Left uninitialised: only what a read fills is ever touched.
  if (!window_) window_.reset(new char[windowSize_]);
  filled_ = 0;
  const bool complete = Fill();
  StartBook(std::string_view(window_.get(), filled_), complete);
  return true;
}

void BookReader::OpenBytes(std::string_view bytes) {
  file_ = pc::dos::File();
  StartBook(bytes, true);
}

void BookReader::StartBook(std::string_view bytes, bool complete) {
  text_ = BookText(bytes, budget_, complete);
  if (filter_ != nullptr) filter_->Start(bytes);
  if (pass_) pass_->Start(bytes, complete);
  received_ = 0;
  allPlain_ = true;
}

// A read comes back short only at the end of the file, or on a read error,
// which ends the book too.
bool BookReader::Fill() {
  const std::size_t wanted = windowSize_ - filled_;
  const long got = file_.read(window_.get() + filled_, wanted);
  if (got > 0) filled_ += static_cast<std::size_t>(got);
  return got < static_cast<long>(wanted);
}

ReadStep BookReader::ReadLine() {
  ReadStep step = text_.Next(line_);
  if (step == ReadStep::Partial && text_.NeedsMore()) ReadOn();
  return step;
}

// Only the first 80 bytes of a long line make its record, so of a line too
// long for the window the middle is let go.
void BookReader::ReadOn() {
  // Pending lines may be views into the window, so they are copied out before its bytes move.
  KeepPendingLines();
  const std::size_t line = text_.Position();
  const std::size_t scanned = text_.Scanned();
  char* const data = window_.get();
  std::size_t scannedKept = scanned - line;
  // With the line at 1000, scanned up to 1300 and 1500 bytes filled, the first 80 bytes of the
  // line go to the front, the 200 unscanned ones follow, and filled_ becomes 1500 - (1300 - 80) =
  // 280.
  if (scannedKept > kBookLineWidth) {
    scannedKept = kBookLineWidth;
    std::memmove(data, data + line, kBookLineWidth);
    std::memmove(data + kBookLineWidth, data + scanned, filled_ - scanned);
  } else {
    std::memmove(data, data + line, filled_ - line);
  }
  filled_ -= scanned - scannedKept;
  const bool complete = Fill();
  const std::string_view bytes(data, filled_);
  text_.Continue(bytes, scannedKept, complete);
  if (filter_ != nullptr) filter_->Start(bytes);
  if (pass_) pass_->Start(bytes, complete);
}

void BookReader::KeepPendingLines() {
  const int kept = std::min(received_, VerseBuffer::kSlots);
  for (std::size_t i = 0; i < static_cast<std::size_t>(kept); ++i) {
    if (lines_[i].data() == expandedLines_[i].view().data()) continue;
    expandedLines_[i] = BookLine(lines_[i]);
    lines_[i] = expandedLines_[i].view();
  }
  // Its place in the book is gone with the window: the filter cannot judge it.
  if (received_ > 0) allPlain_ = false;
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
      // The pending verse goes out before the new title is taken, so it still carries the
      // reference of its own book.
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

// Moves the text on to the target the pass gives, if that lies beyond from, and returns whether it
// moved; a verse start line is then dropped by the caller. The last verse start jumped over still
// sets the verse number. The length of the jump, or 0, is reported to backOff_, which decides
// whether to ask next time.
bool BookReader::PassVerses(std::size_t from, std::size_t firstLineEnd) {
  if (!pass_ || !backOff_.ShouldAsk()) return false;
  const std::size_t to = pass_->Target(from, firstLineEnd);
  backOff_.Asked(to > from ? to - from : 0);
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
  // These offsets hold only for the current window; once it moves, allPlain_ is false and they are
  // not used for this verse.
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
  file_ = pc::dos::File();
}

// Every line taken into a verse has text, so a verse with lines has text.
void BookReader::EndVerse(BookEvents& events) {
  if (received_ == 0) return;
  // A verse with an expanded line, or one carried over a window move, is delivered without asking
  // the filter.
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
