#include "result_file.h"

namespace verscan {
namespace {

constexpr int kNumbers = 1000;
constexpr std::size_t kFlushBytes = 32 * 1024;

std::string Colons(std::size_t count) { return std::string(count, ':'); }

}  // namespace

std::array<std::string, 7> ResultHeader(const std::array<SearchWord, 3>& words, std::string_view modeWord) {
  auto wordLine = [&](const SearchWord& word) {
    return Colons(30) + std::string(modeWord) + "  " + word.str() + Colons(23);
  };
  return {Colons(78),
          Colons(17) + "This file created using SELAHWORD software." + Colons(18),
          Colons(19) + " Search fields= " + words[0].str() + Colons(23),
          wordLine(words[1]),
          wordLine(words[2]),
          Colons(78),
          ""};
}

bool ResultFile::Create(const SearchWord& word1, DigitCounter<3>& number, ResultFileName& name) {
  failed_ = false;
  pending_.clear();
  for (int tried = 0; tried < kNumbers; ++tried) {
    file_ = pc::dos::File::create(name.view(), pc::dos::Create::kExclusive);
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

void ResultFile::WriteLine(std::string_view line) {
  std::size_t last = line.find_last_not_of(' ');
  pending_.append(line.substr(0, last == std::string_view::npos ? 0 : last + 1));
  pending_.append("\r\n");
  if (pending_.size() >= kFlushBytes) Flush();
}

void ResultFile::Flush() {
  if (!pending_.empty() && !failed_ && !file_.writeAll(pending_)) failed_ = true;
  pending_.clear();
}

bool ResultFile::Close() {
  Flush();
  if (!file_.close()) failed_ = true;
  return !failed_;
}

}  // namespace verscan
