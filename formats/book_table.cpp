/*
 * Holds what is fixed about the 66 books: their files and chapter counts, and the English words
 * for them. Rows are found by position alone, so one out of place gives a book the file, name or
 * title of another. BookNames draws its keys from the names here, LanguageOfHeading compares the
 * titles, and ChapterLabel joins a word to a number. Each table is one static object, so
 * references, views and addresses taken from it stay valid while the program runs.
 */
#include "book_table.h"

namespace formats {

// Five books have a single chapter: 31, 57, 63, 64 and 65. SelectVerses looks for a count of 1
// here to leave the chapter out of its messages, so a wrong count changes the wording as well.
const std::array<BookFile, kBookCount>& BookFiles() {
  // The outer braces are the std::array, the inner ones the plain array inside it. A row too many
  // does not compile, but a row too few does: the last entry would then have an empty name and 0
  // chapters.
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

// The choice hangs on the book number, not on the language, so each Language needs both words. In
// English (18, 3) gives "CHAPTER 3" and (19, 3) gives "PSALM 3". The number is written without
// padding and is not compared with the book's chapter count. A label has to fit the 12 columns of
// kChapterLabel; "CHAPTER 66" takes 10.
std::string Language::ChapterLabel(int book, int chapter) const {
  return std::string(book == kPsalms ? psalmWord : chapterWord) + " " + std::to_string(chapter);
}

// The static is initialised once, even when several threads make the first call together.
// LanguageByCode and LanguageOfHeading hand out this same object, so its address is enough to
// recognise the language.
const Language& English() {
  // The other names in a row need not repeat the name, which BookNames adds itself, nor vary case,
  // blanks or dots: "1 Sam" also covers "1sam". Numbered books appear with the digit only, as
  // LeadingDigit turns "First", "1st" or "I" into it; the place of a list in ordinalWords gives
  // the digit. A start shared by two books needs an entry to be accepted: without "Phil", that
  // text would fit both Philippians and Philemon. Titles may have 58 characters, which the one of
  // 1 Thessalonians fills exactly.
  static const Language kEnglish{
      {{
          {"Genesis", "THE FIRST BOOK OF MOSES, CALLED GENESIS", "Gen|Ge|Gn"},
          {"Exodus", "THE SECOND BOOK OF MOSES, CALLED EXODUS", "Exod|Exo|Ex"},
          {"Leviticus", "THE THIRD BOOK OF MOSES, CALLED LEVITICUS", "Lev|Le|Lv"},
          {"Numbers", "THE FOURTH BOOK OF MOSES, CALLED NUMBERS", "Num|Nu|Nm|Nb"},
          {"Deuteronomy", "THE FIFTH BOOK OF MOSES, CALLED DEUTERONOMY", "Deut|Deu|Dt"},
          {"Joshua", "THE BOOK OF JOSHUA", "Josh|Jos|Jsh"},
          {"Judges", "THE BOOK OF JUDGES", "Judg|Jdg|Jg|Jdgs"},
          {"Ruth", "THE BOOK OF RUTH", "Rth|Ru"},
          {"1 Samuel", "THE FIRST BOOK OF SAMUEL", "1 Sam|1 Sa|1 Sm"},
          {"2 Samuel", "THE SECOND BOOK OF SAMUEL", "2 Sam|2 Sa|2 Sm"},
          {"1 Kings", "THE FIRST BOOK OF THE KINGS", "1 Kgs|1 Ki|1 Kin"},
          {"2 Kings", "THE SECOND BOOK OF THE KINGS", "2 Kgs|2 Ki|2 Kin"},
          {"1 Chronicles", "THE FIRST BOOK OF THE CHRONICLES", "1 Chron|1 Chr|1 Ch"},
          {"2 Chronicles", "THE SECOND BOOK OF THE CHRONICLES", "2 Chron|2 Chr|2 Ch"},
          {"Ezra", "EZRA", "Ezr"},
          {"Nehemiah", "THE BOOK OF NEHEMIAH", "Neh|Ne"},
          {"Esther", "THE BOOK OF ESTHER", "Esth|Est|Es"},
          {"Job", "THE BOOK OF JOB", "Jb"},
          {"Psalms", "THE BOOK OF PSALMS", "Psalm|Ps|Psa|Pss|Psm|Pslm"},
          {"Proverbs", "THE PROVERBS", "Prov|Pro|Prv|Pr"},
          {"Ecclesiastes", "ECCLESIASTES; OR, THE PREACHER", "Eccles|Eccl|Ecc|Ec|Qoh"},
          {"Song of Songs", "THE SONG OF SOLOMON", "Song of Solomon|Song|Sos|Sng|Cant|Canticles"},
          {"Isaiah", "THE BOOK OF THE PROPHET ISAIAH", "Isa|Is"},
          {"Jeremiah", "THE BOOK OF THE PROPHET JEREMIAH", "Jer|Je|Jr"},
          {"Lamentations", "THE LAMENTATIONS OF JEREMIAH", "Lam|La"},
          {"Ezekiel", "THE BOOK OF THE PROPHET EZEKIEL", "Ezek|Eze|Ezk"},
          {"Daniel", "THE BOOK OF DANIEL", "Dan|Da|Dn"},
          {"Hosea", "HOSEA", "Hos|Ho"},
          {"Joel", "JOEL", "Jl"},
          {"Amos", "AMOS", "Am"},
          {"Obadiah", "OBADIAH", "Obad|Ob"},
          {"Jonah", "JONAH", "Jon|Jnh"},
          {"Micah", "MICAH", "Mic|Mc"},
          {"Nahum", "NAHUM", "Nah|Na"},
          {"Habakkuk", "HABAKKUK", "Hab|Hb"},
          {"Zephaniah", "ZEPHANIAH", "Zeph|Zep|Zp"},
          {"Haggai", "HAGGAI", "Hag|Hg"},
          {"Zechariah", "ZECHARIAH", "Zech|Zec|Zc"},
          {"Malachi", "MALACHI", "Mal|Ml"},
          {"Matthew", "THE GOSPEL ACCORDING TO ST. MATTHEW", "Matt|Mat|Mt"},
          {"Mark", "THE GOSPEL ACCORDING TO ST. MARK", "Mrk|Mar|Mk|Mr"},
          {"Luke", "THE GOSPEL ACCORDING TO ST. LUKE", "Luk|Lk"},
          {"John", "THE GOSPEL ACCORDING TO ST. JOHN", "Joh|Jhn|Jn"},
          {"Acts", "THE ACTS OF THE APOSTLES", "Act|Ac"},
          {"Romans", "THE EPISTLE OF PAUL THE APOSTLE TO THE ROMANS", "Rom|Ro|Rm"},
          {"1 Corinthians", "THE FIRST EPISTLE OF PAUL THE APOSTLE TO THE CORINTHIANS", "1 Cor|1 Co"},
          {"2 Corinthians", "THE SECOND EPISTLE OF PAUL THE APOSTLE TO THE CORINTHIANS", "2 Cor|2 Co"},
          {"Galatians", "THE EPISTLE OF PAUL THE APOSTLE TO THE GALATIANS", "Gal|Ga"},
          {"Ephesians", "THE EPISTLE OF PAUL THE APOSTLE TO THE EPHESIANS", "Ephes|Eph"},
          {"Philippians", "THE EPISTLE OF PAUL THE APOSTLE TO THE PHILIPPIANS", "Phil|Php|Pp"},
          {"Colossians", "THE EPISTLE OF PAUL THE APOSTLE TO THE COLOSSIANS", "Col"},
          {"1 Thessalonians", "THE FIRST EPISTLE OF PAUL THE APOSTLE TO THE THESSALONIANS", "1 Thess|1 Thes|1 Th"},
          // The full traditional form is one character too long for the title field.
          {"2 Thessalonians", "THE SECOND EPISTLE OF PAUL TO THE THESSALONIANS", "2 Thess|2 Thes|2 Th"},
          {"1 Timothy", "THE FIRST EPISTLE OF PAUL THE APOSTLE TO TIMOTHY", "1 Tim|1 Ti"},
          {"2 Timothy", "THE SECOND EPISTLE OF PAUL THE APOSTLE TO TIMOTHY", "2 Tim|2 Ti"},
          {"Titus", "THE EPISTLE OF PAUL TO TITUS", "Tit"},
          {"Philemon", "THE EPISTLE OF PAUL TO PHILEMON", "Philem|Phm|Pm"},
          {"Hebrews", "THE EPISTLE OF PAUL THE APOSTLE TO THE HEBREWS", "Heb"},
          {"James", "THE GENERAL EPISTLE OF JAMES", "Jas|Jm"},
          {"1 Peter", "THE FIRST EPISTLE GENERAL OF PETER", "1 Pet|1 Pe|1 Pt"},
          {"2 Peter", "THE SECOND EPISTLE GENERAL OF PETER", "2 Pet|2 Pe|2 Pt"},
          {"1 John", "THE FIRST EPISTLE GENERAL OF JOHN", "1 Jn|1 Jhn|1 Joh|1 Jo"},
          {"2 John", "THE SECOND EPISTLE OF JOHN", "2 Jn|2 Jhn|2 Joh|2 Jo"},
          {"3 John", "THE THIRD EPISTLE OF JOHN", "3 Jn|3 Jhn|3 Joh|3 Jo"},
          {"Jude", "THE GENERAL EPISTLE OF JUDE", "Jde"},
          {"Revelation", "THE REVELATION OF ST. JOHN THE DIVINE", "Rev|Re|Rv|Revelations"},
      }},
      "CHAPTER",
      "PSALM",
      {"First|1st|I", "Second|2nd|II", "Third|3rd|III"},
      Letters::kAscii,
  };
  return kEnglish;
}

}  // namespace formats
