// Printing the manual, byte for byte, into an LPT1 file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "lectern/testing/viewer_run.h"
#include "lectern/testing/services_run.h"

namespace lectern {
namespace {

using testing::NumberedLines;
using testing::ServicesRun;

// "@output 1" is what lets P print here; under "@output 2" the key does nothing.
const std::string kHeader = "@title T\n@output 1\n";
const std::string kCrLf = "\r\n";
// ESC, C and the page length as one byte: octal 102 is 66.
const std::string kEpsonPageOf66 = "\033C\102";

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string PageTop(int page) {
  std::string number = std::to_string(page);
  // The number ends at column 73: page 1 gets 72 blanks, "1" and a dot. The first of the six line
  // ends closes that line, so five blank lines follow.
  return std::string(73 - number.size(), ' ') + number + "." + Repeat(kCrLf, 6);
}

std::string Lines(int first, int last) {
  std::string out;
  for (int i = first; i <= last; ++i) out += "line " + std::to_string(i) + kCrLf;
  return out;
}

class ManualPrint : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("LPT1", printerFile().c_str(), 1); }
  void TearDown() override { ::unsetenv("LPT1"); }
  std::string printerFile() const { return dir_.file("printer"); }
  std::string printed() const { return dir_.read("printer"); }
  // LPT1 becomes a printer command: a shell script of these lines.
  void usePrinterCommand(const std::string& shellLines) const {
    // The script needs its execute bit, and the "|" before its path is what marks LPT1 as a
    // command. This replaces the file set in SetUp, so call it before the viewer runs.
    dir_.write("printer.sh", "#!/bin/sh\n" + shellLines + "\n");
    ::chmod(dir_.file("printer.sh").c_str(), 0755);
    ::setenv("LPT1", ("|" + dir_.file("printer.sh")).c_str(), 1);
  }

  pc::testing::CurrentScratchDirectory dir_;
};

TEST_F(ManualPrint, PageOf66LinesHoldsSixTopLinesAnd54ManualLines) {
  struct Case {
    const char* typeKey;
    std::string pageLength;
    std::string sheetEnd;
  };
  const Case cases[] = {
      {"\"h\"", "\033&l66P", Repeat(kCrLf, 6)},
      {"Enter", kEpsonPageOf66, "\f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeKey);
    // A print is added to the end of an existing file, so each case starts without one.
    std::remove(printerFile().c_str());
    // After w, the three Enters take page length 66, no pause and the usual line drawing
    // characters.
    ServicesRun run(NumberedLines(60, kHeader), std::string("\"p\" ") + c.typeKey + " \"w\" Enter Enter Enter \"q\"");
    EXPECT_FALSE(run.run());
    EXPECT_EQ(printed(),
              c.pageLength + PageTop(1) + Lines(1, 54) + c.sheetEnd + PageTop(2) + Lines(55, 60) + Repeat(kCrLf, 54));
  }
}

TEST_F(ManualPrint, HighlightCodesBecomePrinterCommands) {
  struct Case {
    const char* typeKey;
    std::string expected;
  };
  // An octal escape takes at most three digits, so "\0334" is ESC and the digit 4. The NUL that
  // ends Epson underlining is added as a std::string, since a plain literal would be cut off
  // there.
  const Case cases[] = {
      {"\"h\"", "a \033(s5Bword\033(s0B \033(s1Sit\033(s0S \033&dDun\033&d@" + kCrLf},
      {"\"e\"", "a \033Eword\033F \0334it\0335 \033-\001un\033-" + std::string(1, '\0') + kCrLf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeKey);
    std::remove(printerFile().c_str());
    ServicesRun run(kHeader + "a {b}word{/b} {i}it{/i} {u}un{/u}\n",
                    std::string("\"p\" ") + c.typeKey + " \"w\" Enter Enter Enter \"q\"");
    run.run();
    EXPECT_NE(printed().find(PageTop(1) + c.expected), std::string::npos);
  }
}

TEST_F(ManualPrint, PlainTextHasNoCodesAndItsLinesInAscii) {
  const std::string source = kHeader + "a {b}word{/b} {u}un{/u}\n┌─┬╦┐│║é\n{page}next\n";
  // No page length command comes first, but {page} still sends a form feed. Page 2 has one line,
  // so 66 - 6 - 1 = 59 line ends fill it.
  const std::string expected = PageTop(1) + "a word un\r\n+-+++||\xC3\xA9\r\n\f" + PageTop(2) + "next\r\n" +
                               Repeat(kCrLf, 59);
  // The last question, about line drawing characters, is not asked.
  ServicesRun run(source, "\"p\" \"p\" \"w\" Enter Enter snap \"q\"");
  run.run();
  EXPECT_EQ(printed(), expected);
  EXPECT_EQ(run.snapshots().at(0).text(25, 1, 4), " L: ");

  // Plain text is the answer Enter gives when the printer is a command.
  usePrinterCommand("exec cat > " + dir_.file("piped"));
  ServicesRun piped(source, "\"p\" snap Enter \"w\" Enter Enter \"q\"");
  piped.run();
  EXPECT_EQ(piped.snapshots().at(0).text(25, 1, 74),
            " <H>ewlett Packard laser, <E>pson dot matrix, or <P>lain text printer ? P ");
  EXPECT_EQ(dir_.read("piped"), expected);
}

TEST_F(ManualPrint, AlternativeLineCharactersAreRememberedForTheRun) {
  const std::string frame = "┌──┐\n│╔╗│\n└┴┬┘\n ╩╦\n";
  // The second print keeps the answer of the first with Enter.
  ServicesRun run(kHeader + frame, "\"p\" \"e\" \"w\" Enter Enter \"y\" \"p\" \"e\" \"w\" Enter Enter Enter \"q\"");
  run.run();
  // Corners and straight lines turn into ASCII, but the T pieces keep their bytes in the PC
  // character set: C1, C2, CA and CB. For a plain text printer ┬ and ╦ become + as well.
  std::string expected = PageTop(1) + "+--+\r\n|++|\r\n+\xC1\xC2+\r\n \xCA\xCB\r\n";
  std::string out = printed();
  std::size_t first = out.find(expected);
  ASSERT_NE(first, std::string::npos);
  // The second print follows the first in the same file, so a search from just past the first
  // match finds it.
  EXPECT_NE(out.find(expected, first + 1), std::string::npos);
}

TEST_F(ManualPrint, ScreenOnlyLinesAreNeverPrinted) {
  ServicesRun run(kHeader + "@margin 4\nshown\n-C-on screen only\n{page}\n",
                  "\"p\" \"e\" \"w\" Enter Enter Enter \"q\"");
  run.run();
  std::string out = printed();
  EXPECT_EQ(out.find("on screen only"), std::string::npos);
  // The margin is sent before the line's characters, so four blanks precede the form feed. What
  // remains of that line, its line end, falls on page 2 without a margin.
  EXPECT_NE(out.find(PageTop(1) + "    shown\r\n    \f" + PageTop(2) + "\r\n"), std::string::npos);
}

TEST_F(ManualPrint, SectionMarkStartsAPageOnlyWhereThePageHasText) {
  // Line 1 is at the top of a fresh page, line 3 just before the first section.
  const std::string source = kHeader + "{mark}one\ntwo\n{mark}three\n@section S\nfour{mark}\nfive\n";
  ServicesRun run(source, "\"p\" \"e\" \"w\" Enter Enter Enter \"q\"");
  run.run();
  EXPECT_EQ(printed(), kEpsonPageOf66 + PageTop(1) + "one\r\ntwo\r\nthree\r\nfour\f" + PageTop(2) +
                           "\r\nfive\r\n" + Repeat(kCrLf, 58));
}

TEST_F(ManualPrint, NoToContinueEndsThePrintAtThatBreak) {
  struct Case {
    std::string source;
    std::string expectedEnd;
  };
  const Case cases[] = {
      {NumberedLines(60, kHeader), Lines(1, 54) + "\f"},         // the sheet is full
      {kHeader + "line 1\n{page}line 2\n", Lines(1, 1) + "\f"},  // a form feed
      {kHeader + "line 1\n{mark}line 2\n", Lines(1, 1) + "\f"},  // a section mark
  };
  for (const Case& c : cases) {
    std::remove(printerFile().c_str());
    ServicesRun run(c.source, "\"p\" \"e\" \"w\" Enter \"y\" Enter snap \"n\" snap \"q\"");
    run.run();
    // The form feed goes out before the question, and a no stops the job at once: neither the next
    // page top nor the filling line ends follow.
    EXPECT_EQ(printed(), kEpsonPageOf66 + PageTop(1) + c.expectedEnd);
    auto snaps = run.snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_EQ(snaps[0].text(25, 1, 35), " Continue with next page ? (Y/N) Y ");
    EXPECT_EQ(snaps[1].text(25, 1, 4), " L: ");
  }
}

TEST_F(ManualPrint, YesToContinueGoesOnWithTheBarShownAgain) {
  // The first y asks for pauses and the second answers one; the top of page 2 is sent only after
  // that answer.
  ServicesRun run(kHeader + "line 1\n{page}line 2\n", "\"p\" \"e\" \"w\" Enter \"y\" Enter \"y\" snap \"q\"");
  run.run();
  EXPECT_NE(printed().find("line 1\r\n\f" + PageTop(2) + "line 2\r\n"), std::string::npos);
}

TEST_F(ManualPrint, ScreenRangeOnTheLastPagePrintsOnlyLinesThatExist) {
  ServicesRun run(NumberedLines(30, kHeader), "End \"p\" \"e\" \"c\" Enter Enter Enter \"q\"");
  run.run();
  // End shows the last 23 of 30 lines, 8 to 30, as two of the 25 rows are bars. That leaves 66 - 6
  // - 23 = 37 line ends to fill.
  EXPECT_EQ(printed(), kEpsonPageOf66 + PageTop(1) + Lines(8, 30) + Repeat(kCrLf, 37));
}

// A refused length goes back to the range question, hence the w before each new try. The field
// then offers 66 after text that is no number, but the refused number itself after 12 or 200,
// which lie outside 13 to 199.
TEST_F(ManualPrint, PageLengthIsAskedUntilItIsValid) {
  ServicesRun run(NumberedLines(3, kHeader),
                  "\"p\" \"h\" \"w\" \"abc\" Enter snap \"w\" snap \"12\" Enter \"w\" snap \"200\" Enter \"w\" snap "
                  "\"20\" Enter Enter Enter \"q\"");
  run.run();
  auto snaps = run.snapshots();
  ASSERT_EQ(snaps.size(), 4u);
  EXPECT_EQ(snaps[0].text(25, 1, 20), " <W>hole manuscript,");
  EXPECT_EQ(snaps[1].text(25, 1, 26), " Printing page length: 66 ");
  EXPECT_EQ(snaps[2].text(25, 1, 26), " Printing page length: 12 ");
  EXPECT_EQ(snaps[3].text(25, 1, 27), " Printing page length: 200 ");
  // 20 less the 6 top lines and 3 manual lines leaves 11 line ends.
  EXPECT_EQ(printed(), "\033&l20P" + PageTop(1) + Lines(1, 3) + Repeat(kCrLf, 11));
}

TEST_F(ManualPrint, EscEndsThePrintAndKeepsWhatWasSent) {
  struct Case {
    std::string keys;
    std::string expected;
  };
  const Case cases[] = {
      {"\"p\" Esc", ""},                          // printer type
      {"\"p\" \"e\" Esc", ""},                    // range
      {"\"p\" \"e\" \"w\" Esc", ""},              // page length
      {"\"p\" \"e\" \"w\" Enter Enter [Enter Esc]", kEpsonPageOf66 + PageTop(1)},  // while printing
  };
  // In the last case Esc is already waiting when printing begins. The job sends what it holds
  // before it looks for Esc at the first line, so the page length and page top are out but no
  // manual line is.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    std::remove(printerFile().c_str());
    ServicesRun run(NumberedLines(5, kHeader), c.keys + " snap \"q\"");
    run.run();
    EXPECT_EQ(dir_.read("printer"), c.expected);
    EXPECT_EQ(run.snapshots().back().text(25, 1, 4), " L: ");
  }
}

TEST_F(ManualPrint, PrinterNotReady) {
  ::setenv("LPT1", dir_.file("no-such-directory/printer").c_str(), 1);
  // The printer is tried before the first question, so the message comes straight after p.
  ServicesRun run(NumberedLines(5, kHeader), "\"p\" snap Esc snap \"q\"");
  run.run();
  auto snaps = run.snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(snaps[0].text(25, 1, 34), "  Printer not ready.  Press Esc.  ");
  EXPECT_EQ(snaps[0].header, "=== LECTERN cursor 1,1 hidden beeps 1");
  EXPECT_EQ(snaps[1].text(25, 1, 4), " L: ");
}

TEST_F(ManualPrint, WithoutPermissionPDoesNothing) {
  ServicesRun run(NumberedLines(5, "@title T\n@output 2\n"), "\"p\" snap \"q\"");
  run.run();
  EXPECT_EQ(run.snapshots().at(0).text(25, 1, 4), " L: ");
  EXPECT_EQ(printed(), "");
}

TEST_F(ManualPrint, APrinterThatFailsOrKeepsWaitingIsToldAtTheEnd) {
  struct Case {
    std::string printer;  // LPT1, or the printer command's shell lines after "|"
    const char* keys;     // after the print's questions
    std::string message;
  };
  // The message text may take 80 - 17 = 63 characters. "Printer not ready: " uses 19, so 44 of the
  // 100 letters fit. A full stop ending the printer's own words is dropped, as the message adds
  // one.
  const Case cases[] = {
      {"/dev/full", "snap Esc", "  Printer not ready.  Press Esc.  "},
      {"|cat >/dev/null; echo 'lp: Error - No default destination.' >&2; exit 1", "snap Esc",
       "  Printer not ready: lp: Error - No default destination.  Press Esc.  "},
      {"|echo " + std::string(100, 'e') + " >&2; exit 1", "snap Esc",
       "  Printer not ready: " + std::string(63 - 19, 'e') + ".  Press Esc.  "},
      // Esc while the printer keeps the print waiting.
      {"|exec sleep 30", "Esc snap Esc", "  Printing cancelled.  Press Esc.  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printer);
    if (c.printer.starts_with("|")) {
      // The "|" in the table only tells the cases apart; usePrinterCommand puts its own into LPT1,
      // so this one is taken off.
      usePrinterCommand(c.printer.substr(1));
    } else {
      ::setenv("LPT1", c.printer.c_str(), 1);
    }
    ServicesRun run(NumberedLines(100, kHeader), std::string("\"p\" \"e\" \"w\" Enter Enter Enter ") + c.keys + " snap \"q\"");
    EXPECT_FALSE(run.run());
    auto snaps = run.snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_EQ(snaps[0].text(25, 1, c.message.size()), c.message);
    EXPECT_EQ(snaps[1].text(25, 1, 4), " L: ");
  }
}

}  // namespace
}  // namespace lectern
