#include "book_table.h"

namespace formats {

const Language* LanguageByCode(std::string_view code) {
  if (code == "en") return &English();
  if (code == "es") return &Spanish();
  return nullptr;
}

}  // namespace formats
