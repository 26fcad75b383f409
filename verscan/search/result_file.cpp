/*
 * Collects a search's results in a memory buffer and writes them to a newly created file. Create
 * must come first, since it makes the buffer and clears the earlier run's state. Header and verses
 * then fill the buffer, and Close writes out the rest and reports any write that failed.
 */
#include "result_file.h"

#include <algorithm>

#include "formats/result_header.h"

namespace verscan {
namespace {

constexpr int kNumbers = 1000;

}  // namespace

std::array<std::string, 7> ResultHeader(const std::array<SearchWord, 3>& words, std::string_view modeWord) {
  return formats::ResultHeader({words[0].view(), words[1].view(), words[2].view()}, modeWord);
}

bool ResultFile::Create(const SearchWord& word1, DigitCounter<3>& number, ResultFileName& name,
                        const std::string& hostPath) {
  failed_ = false;
  used_ = 0;
  // Left uninitialised: only the bytes put into it are ever read.
  if (!buffer_) buffer_.reset(new char[kBufferBytes]);
  for (int tried = 0; tried < kNumbers; ++tried) {
    // hostPath stays the same through the loop, so it serves the first try alone; later tries need
    // the renumbered name.
    file_ = tried == 0 && !hostPath.empty() ? pc::dos::File::createHost(hostPath, pc::dos::Create::kExclusive)
                                            : pc::dos::File::create(name.view(), pc::dos::Create::kExclusive);
    if (file_) return true;
    if (file_.error() != pc::dos::kFileExists) return false;
    number.increment();
    name = NameResultFile(word1, number);
  }
  return false;
}

void ResultFile::WriteHeader(const std::array<SearchWord, 3>& words, std::string_view modeWord) {
  for (const std::string& line : ResultHeader(words, modeWord)) WriteLine(line);
}

void ResultFile::WriteVerse(const ReferenceLine& reference, const VerseBuffer& verse) {
  WriteLine(reference.Text());
  for (int slot = 1; slot <= verse.SlotsUsed(); ++slot) {
    const std::string_view line = verse.Line(slot);
    if (line.empty()) break;  // a blank line ends what is written
    PutLine(line);
  }
  Put("\r\n");
}

void ResultFile::WriteLine(std::string_view line) {
  std::size_t last = line.find_last_not_of(' ');
  // "AB  " gives last = 1 and keeps 2 characters; a line all blank finds none and becomes empty.
  PutLine(line.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

void ResultFile::PutAcross(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t taken = std::min(bytes.size(), kBufferBytes - used_);
    std::memcpy(buffer_.get() + used_, bytes.data(), taken);
    used_ += taken;
    bytes.remove_prefix(taken);
    // Flushing as soon as the buffer is full leaves room for the next call; with none, taken would
    // be 0 and the loop endless.
    if (used_ == kBufferBytes) Flush();
  }
}

void ResultFile::Flush() {
  if (used_ > 0 && !failed_ && !file_.writeAll(std::string_view(buffer_.get(), used_))) failed_ = true;
  // Emptied even after a failure, so writing can run on to Close.
  used_ = 0;
}

bool ResultFile::Close() {
  Flush();
  if (!file_.close()) failed_ = true;
  return !failed_;
}

}  // namespace verscan
