#pragma once
// The verses of a book file that a passage names, or why it names none:
//   no chapter John 22 (John has 21 chapters)
//   no verse John 3:99 (John 3 has 36 verses)
//   no verse Matthew 17:21 (this text leaves it out)

#include <string>
#include <vector>

#include "book_contents.h"
#include "book_table.h"
#include "reference.h"

namespace formats {

struct PassageVerse {
  const BookChapter* chapter;
  const BookVerse* verse;
};

struct PassageVerses {
  std::vector<PassageVerse> verses;
  std::string problem;  // when it is not empty, verses is
};

PassageVerses SelectVerses(const Passage& passage, const BookContents& book, const Language& language);

}  // namespace formats
