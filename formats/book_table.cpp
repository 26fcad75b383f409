#include "book_table.h"

namespace formats {

const std::array<BookFile, kBookCount>& BookFiles() {
  static constexpr std::array<BookFile, kBookCount> kFiles{{
      {"01-GENS.TXT", 50}, {"02-EXOD.TXT", 40}, {"03-LEVI.TXT", 27},  {"04-NUMB.TXT", 36}, {"05-DEUT.TXT", 34},
      {"06-JOSH.TXT", 24}, {"07-JUDG.TXT", 21}, {"08-RUTH.TXT", 4},   {"09-SAM1.TXT", 31}, {"10-SAM2.TXT", 24},
      {"11-KNG1.TXT", 22}, {"12-KNG2.TXT", 25}, {"13-CHR1.TXT", 29},  {"14-CHR2.TXT", 36}, {"15-EZRA.TXT", 10},
      {"16-NEHE.TXT", 13}, {"17-ESTH.TXT", 10}, {"18-JOBS.TXT", 42},  {"19-PSLM.TXT", 150}, {"20-PROV.TXT", 31},
      {"21-ECCL.TXT", 12}, {"22-SONG.TXT", 8},  {"23-ISAI.TXT", 66},  {"24-JERE.TXT", 52}, {"25-LAMT.TXT", 5},
      {"26-EZEK.TXT", 48}, {"27-DANL.TXT", 12}, {"28-HOSA.TXT", 14},  {"29-JOEL.TXT", 3},  {"30-AMOS.TXT", 9},
      {"31-OBAD.TXT", 1},  {"32-JONA.TXT", 4},  {"33-MICA.TXT", 7},   {"34-NAHM.TXT", 3},  {"35-HABA.TXT", 3},
      {"36-ZEPH.TXT", 3},  {"37-HAGI.TXT", 2},  {"38-ZECH.TXT", 14},  {"39-MALA.TXT", 4},  {"40-MATT.TXT", 28},
      {"41-MARK.TXT", 16}, {"42-LUKE.TXT", 24}, {"43-JOHN.TXT", 21},  {"44-ACTS.TXT", 28}, {"45-ROMN.TXT", 16},
      {"46-COR1.TXT", 16}, {"47-COR2.TXT", 13}, {"48-GALA.TXT", 6},   {"49-EPHS.TXT", 6},  {"50-PHIL.TXT", 4},
      {"51-COLS.TXT", 4},  {"52-THS1.TXT", 5},  {"53-THS2.TXT", 3},   {"54-TIM1.TXT", 6},  {"55-TIM2.TXT", 4},
      {"56-TITU.TXT", 3},  {"57-PHMN.TXT", 1},  {"58-HEBR.TXT", 13},  {"59-JMES.TXT", 5},  {"60-PTR1.TXT", 5},
      {"61-PTR2.TXT", 3},  {"62-JHN1.TXT", 5},  {"63-JHN2.TXT", 1},   {"64-JHN3.TXT", 1},  {"65-JUDE.TXT", 1},
      {"66-REVS.TXT", 22},
  }};
  return kFiles;
}

std::string Language::ChapterLabel(int book, int chapter) const {
  return std::string(book == kPsalms ? psalmWord : chapterWord) + " " + std::to_string(chapter);
}

const Language& English() {
  static const Language kEnglish{
      {{
          {"Genesis", "THE FIRST BOOK OF MOSES, CALLED GENESIS"},
          {"Exodus", "THE SECOND BOOK OF MOSES, CALLED EXODUS"},
          {"Leviticus", "THE THIRD BOOK OF MOSES, CALLED LEVITICUS"},
          {"Numbers", "THE FOURTH BOOK OF MOSES, CALLED NUMBERS"},
          {"Deuteronomy", "THE FIFTH BOOK OF MOSES, CALLED DEUTERONOMY"},
          {"Joshua", "THE BOOK OF JOSHUA"},
          {"Judges", "THE BOOK OF JUDGES"},
          {"Ruth", "THE BOOK OF RUTH"},
          {"1 Samuel", "THE FIRST BOOK OF SAMUEL"},
          {"2 Samuel", "THE SECOND BOOK OF SAMUEL"},
          {"1 Kings", "THE FIRST BOOK OF THE KINGS"},
          {"2 Kings", "THE SECOND BOOK OF THE KINGS"},
          {"1 Chronicles", "THE FIRST BOOK OF THE CHRONICLES"},
          {"2 Chronicles", "THE SECOND BOOK OF THE CHRONICLES"},
          {"Ezra", "EZRA"},
          {"Nehemiah", "THE BOOK OF NEHEMIAH"},
          {"Esther", "THE BOOK OF ESTHER"},
          {"Job", "THE BOOK OF JOB"},
          {"Psalms", "THE BOOK OF PSALMS"},
          {"Proverbs", "THE PROVERBS"},
          {"Ecclesiastes", "ECCLESIASTES; OR, THE PREACHER"},
          {"Song of Songs", "THE SONG OF SOLOMON"},
          {"Isaiah", "THE BOOK OF THE PROPHET ISAIAH"},
          {"Jeremiah", "THE BOOK OF THE PROPHET JEREMIAH"},
          {"Lamentations", "THE LAMENTATIONS OF JEREMIAH"},
          {"Ezekiel", "THE BOOK OF THE PROPHET EZEKIEL"},
          {"Daniel", "THE BOOK OF DANIEL"},
          {"Hosea", "HOSEA"},
          {"Joel", "JOEL"},
          {"Amos", "AMOS"},
          {"Obadiah", "OBADIAH"},
          {"Jonah", "JONAH"},
          {"Micah", "MICAH"},
          {"Nahum", "NAHUM"},
          {"Habakkuk", "HABAKKUK"},
          {"Zephaniah", "ZEPHANIAH"},
          {"Haggai", "HAGGAI"},
          {"Zechariah", "ZECHARIAH"},
          {"Malachi", "MALACHI"},
          {"Matthew", "THE GOSPEL ACCORDING TO ST. MATTHEW"},
          {"Mark", "THE GOSPEL ACCORDING TO ST. MARK"},
          {"Luke", "THE GOSPEL ACCORDING TO ST. LUKE"},
          {"John", "THE GOSPEL ACCORDING TO ST. JOHN"},
          {"Acts", "THE ACTS OF THE APOSTLES"},
          {"Romans", "THE EPISTLE OF PAUL THE APOSTLE TO THE ROMANS"},
          {"1 Corinthians", "THE FIRST EPISTLE OF PAUL THE APOSTLE TO THE CORINTHIANS"},
          {"2 Corinthians", "THE SECOND EPISTLE OF PAUL THE APOSTLE TO THE CORINTHIANS"},
          {"Galatians", "THE EPISTLE OF PAUL THE APOSTLE TO THE GALATIANS"},
          {"Ephesians", "THE EPISTLE OF PAUL THE APOSTLE TO THE EPHESIANS"},
          {"Philippians", "THE EPISTLE OF PAUL THE APOSTLE TO THE PHILIPPIANS"},
          {"Colossians", "THE EPISTLE OF PAUL THE APOSTLE TO THE COLOSSIANS"},
          {"1 Thessalonians", "THE FIRST EPISTLE OF PAUL THE APOSTLE TO THE THESSALONIANS"},
          // The full traditional form is one character too long for the title field.
          {"2 Thessalonians", "THE SECOND EPISTLE OF PAUL TO THE THESSALONIANS"},
          {"1 Timothy", "THE FIRST EPISTLE OF PAUL THE APOSTLE TO TIMOTHY"},
          {"2 Timothy", "THE SECOND EPISTLE OF PAUL THE APOSTLE TO TIMOTHY"},
          {"Titus", "THE EPISTLE OF PAUL TO TITUS"},
          {"Philemon", "THE EPISTLE OF PAUL TO PHILEMON"},
          {"Hebrews", "THE EPISTLE OF PAUL THE APOSTLE TO THE HEBREWS"},
          {"James", "THE GENERAL EPISTLE OF JAMES"},
          {"1 Peter", "THE FIRST EPISTLE GENERAL OF PETER"},
          {"2 Peter", "THE SECOND EPISTLE GENERAL OF PETER"},
          {"1 John", "THE FIRST EPISTLE GENERAL OF JOHN"},
          {"2 John", "THE SECOND EPISTLE OF JOHN"},
          {"3 John", "THE THIRD EPISTLE OF JOHN"},
          {"Jude", "THE GENERAL EPISTLE OF JUDE"},
          {"Revelation", "THE REVELATION OF ST. JOHN THE DIVINE"},
      }},
      "CHAPTER",
      "PSALM",
  };
  return kEnglish;
}

}  // namespace formats
