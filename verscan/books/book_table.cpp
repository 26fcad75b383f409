#include "book_table.h"

namespace verscan {
namespace {

struct Book {
  std::string_view fileName;
  std::string_view name;
};

constexpr std::array<Book, BookTable::kBooks> kBooks{{
    {"01-GENS.TXT", "Genesis"},       {"02-EXOD.TXT", "Exodus"},         {"03-LEVI.TXT", "Leviticus"},
    {"04-NUMB.TXT", "Numbers"},       {"05-DEUT.TXT", "Deuteronomy"},    {"06-JOSH.TXT", "Joshua"},
    {"07-JUDG.TXT", "Judges"},        {"08-RUTH.TXT", "Ruth"},           {"09-SAM1.TXT", "1 Samuel"},
    {"10-SAM2.TXT", "2 Samuel"},      {"11-KNG1.TXT", "1 Kings"},        {"12-KNG2.TXT", "2 Kings"},
    {"13-CHR1.TXT", "1 Chronicles"},  {"14-CHR2.TXT", "2 Chronicles"},   {"15-EZRA.TXT", "Ezra"},
    {"16-NEHE.TXT", "Nehemiah"},      {"17-ESTH.TXT", "Esther"},         {"18-JOBS.TXT", "Job"},
    {"19-PSLM.TXT", "Psalms"},        {"20-PROV.TXT", "Proverbs"},       {"21-ECCL.TXT", "Ecclesiastes"},
    {"22-SONG.TXT", "Song of Songs"}, {"23-ISAI.TXT", "Isaiah"},         {"24-JERE.TXT", "Jeremiah"},
    {"25-LAMT.TXT", "Lamentations"},  {"26-EZEK.TXT", "Ezekiel"},        {"27-DANL.TXT", "Daniel"},
    {"28-HOSA.TXT", "Hosea"},         {"29-JOEL.TXT", "Joel"},           {"30-AMOS.TXT", "Amos"},
    {"31-OBAD.TXT", "Obadiah"},       {"32-JONA.TXT", "Jonah"},          {"33-MICA.TXT", "Micah"},
    {"34-NAHM.TXT", "Nahum"},         {"35-HABA.TXT", "Habakkuk"},       {"36-ZEPH.TXT", "Zephaniah"},
    {"37-HAGI.TXT", "Haggai"},        {"38-ZECH.TXT", "Zechariah"},      {"39-MALA.TXT", "Malachi"},
    {"40-MATT.TXT", "Matthew"},       {"41-MARK.TXT", "Mark"},           {"42-LUKE.TXT", "Luke"},
    {"43-JOHN.TXT", "John"},          {"44-ACTS.TXT", "Acts"},           {"45-ROMN.TXT", "Romans"},
    {"46-COR1.TXT", "1 Corinthians"}, {"47-COR2.TXT", "2 Corinthians"},  {"48-GALA.TXT", "Galatians"},
    {"49-EPHS.TXT", "Ephesians"},     {"50-PHIL.TXT", "Philippians"},    {"51-COLS.TXT", "Colossians"},
    {"52-THS1.TXT", "1 Thessalonians"}, {"53-THS2.TXT", "2 Thessalonians"}, {"54-TIM1.TXT", "1 Timothy"},
    {"55-TIM2.TXT", "2 Timothy"},     {"56-TITU.TXT", "Titus"},          {"57-PHMN.TXT", "Philemon"},
    {"58-HEBR.TXT", "Hebrews"},       {"59-JMES.TXT", "James"},          {"60-PTR1.TXT", "1 Peter"},
    {"61-PTR2.TXT", "2 Peter"},       {"62-JHN1.TXT", "1 John"},         {"63-JHN2.TXT", "2 John"},
    {"64-JHN3.TXT", "3 John"},        {"65-JUDE.TXT", "Jude"},           {"66-REVS.TXT", "Revelation"},
}};

const std::array<BookFileName, BookTable::kBooks>& entries() {
  static const auto table = [] {
    std::array<BookFileName, BookTable::kBooks> t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = BookFileName(kBooks[i].fileName);
    return t;
  }();
  return table;
}

}  // namespace

const BookFileName& BookTable::Entry(int number) { return entries().at(static_cast<std::size_t>(number - 1)); }

std::optional<int> BookTable::Find(std::string_view twoCharacters) {
  for (int n = 1; n <= kBooks; ++n) {
    if (Entry(n).slice(0, 2) == twoCharacters) return n;
  }
  return std::nullopt;
}

std::string_view BookName(int number) { return kBooks.at(static_cast<std::size_t>(number - 1)).name; }

}  // namespace verscan
