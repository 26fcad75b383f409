/*
 * Lays four filtered characters and three digits over a fixed template, then counts the caller's
 * number on until the name fails to open.
 */
#include "result_file_name.h"

#include <string_view>

#include "pc/dos.h"

namespace verscan {
namespace {

constexpr int kNumbers = 1000;

bool AllowedInName(char c) {
  static constexpr std::string_view kRefused = " \"*+,./:;<=>?[\\]|";
  // The cast keeps letters from 0x80 up, negative where char is signed, from being refused as
  // control characters.
  return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && kRefused.find(c) == std::string_view::npos;
}

}  // namespace

ResultFileName NameResultFile(const SearchWord& word1, const DigitCounter<3>& number) {
  ResultFileName name("NAME-001.TXS");
  for (std::size_t i = 0; i < 4; ++i) name[i] = AllowedInName(word1[i]) ? word1[i] : '-';
  name.overwrite(5, number.text());
  return name;
}

ResultFileName ChooseResultFile(const SearchWord& word1, DigitCounter<3>& number, std::string* hostPath) {
  ResultFileName name = NameResultFile(word1, number);
  // At most 999 names are probed: from 001 with all taken, 000 comes back unprobed and hostPath
  // stays unset.
  for (int tried = 1; tried < kNumbers; ++tried) {
    std::string path = pc::dos::hostPath(name.view());
    if (!pc::dos::File::openHost(path, pc::dos::Access::kRead)) {
      if (hostPath) *hostPath = std::move(path);
      break;
    }
    number.increment();
    name = NameResultFile(word1, number);
  }
  return name;
}

}  // namespace verscan
