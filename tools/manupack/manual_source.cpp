/*
 * Parses the manual source in a single pass into a ManualSource. Each line is either a directive,
 * which fills a setting, opens a section or adds a picture, or a line of text; text and pictures
 * both end in addLine, which checks width and count and gives a waiting section its start. Every
 * step returns false through fail, which records the line and message, and that stops the pass.
 * What can only be judged at the end, such as a last section without lines, is left to finish.
 */
#include "manual_source.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "lectern/store/manuscript_layout.h"
#include "lectern/store/picture_runs.h"
#include "picture_syntax.h"
#include "text_markup.h"

namespace manupack {
namespace {

using namespace lectern::layout;

// Good for one read: the line counter and the section state start fresh with the object, and
// results go straight into the caller's manual and error.
class SourceReader {
 public:
  SourceReader(ManualSource* manual, SourceError* error) : manual_(*manual), error_(*error) {}

  bool read(std::string_view text) {
    std::size_t at = 0;
    // With `<=` the piece after the last newline is visited too: for "a\n" the pieces are "a" and
    // an empty one at position 2, and then `at` is 3 and the loop ends.
    while (at <= text.size()) {
      auto end = text.find('\n', at);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(at, end - at);
      // Accepts sources with CR LF line ends; only one carriage return is taken off.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      // Counted before the line is read, so that fail names the line at hand, starting from 1.
      ++sourceLine_;
      // The empty piece after a closing newline is no line of the manual, but blank lines before
      // it are: "a\n\n" gives two lines, "a" and a blank one.
      bool lastAndEmpty = end == text.size() && line.empty();
      if (!lastAndEmpty && !readLine(line)) return false;
      at = end + 1;
    }
    return finish();
  }

 private:
  // A negative `line` means the current one; 0 is a real value, for faults of the whole manual. It
  // returns false so that callers can fail and return in one statement.
  bool fail(std::string message, int line = -1) {
    error_.line = line < 0 ? sourceLine_ : line;
    error_.message = std::move(message);
    return false;
  }

  bool readLine(std::string_view line) {
    // Must be tested before the single "@": a doubled one stands for a text line that begins with
    // "@", so "@@home" becomes the text "@home".
    if (line.starts_with("@@")) return addText(line.substr(1));
    if (!line.starts_with("@")) return addText(line);
    auto space = line.find(' ');
    // For "@title A Manual" the space is at 6, so the name is the 5 characters from position 1 and
    // the value is all that follows the space, further blanks included. Without a space the rest
    // of the line is the name and the value is empty.
    std::string name(line.substr(1, space == std::string_view::npos ? std::string_view::npos : space - 1));
    std::string_view value = space == std::string_view::npos ? "" : line.substr(space + 1);
    // A source comment: it adds nothing to the manual but still counts as a source line.
    if (name == "--") return true;
    if (name == "picture") return addPicture(value);
    if (name == "section") return addSection(value);
    return setting(name, value);
  }

  // Settings are accepted anywhere in the source, also after text lines. A name not matched here
  // is an error, so a mistyped directive is not taken for text.
  bool setting(const std::string& name, std::string_view value) {
    if (name == "title") return plain(value, kMaxTitle, "the title", &manual_.title);
    if (name == "heading") return listItem(value, kMaxHeadings, kMaxHeading, "heading", &manual_.headings);
    if (name == "info") return listItem(value, kMaxInfoLines, kMaxInfoLine, "info line", &manual_.infoLines);
    if (name == "menu-style") return number(value, 1, 50, &manual_.menuStyle);
    if (name == "colours") return number(value, 0, 18, &manual_.colourScheme);
    if (name == "margin") return number(value, 0, 80, &manual_.leftMargin);
    if (name == "output") return number(value, 0, 3, &manual_.outputPermission);
    if (name == "packing") return onOff(value, &manual_.packing);
    if (name == "pack") return forcedEntry(value);
    return fail("unknown directive @" + name);
  }

  bool plain(std::string_view value, int limit, const std::string& what, std::string* out) {
    std::string problem;
    if (!TranslatePlain(value, out, &problem)) return fail(problem);
    // Measured after translation, so the limit applies to the bytes that will be stored and not to
    // the length of the markup in the source.
    if (static_cast<int>(out->size()) > limit) {
      return fail(what + " is " + std::to_string(out->size()) + " characters long (at most " +
                  std::to_string(limit) + ")");
    }
    return true;
  }

  // The count is checked before the item is read, and the item is built apart, so a refused one
  // never gets into the list. `what` comes without an article because the messages add "a" or a
  // plural "s".
  bool listItem(std::string_view value, std::size_t most, int limit, const std::string& what,
                std::vector<std::string>* list) {
    if (list->size() >= most) return fail("at most " + std::to_string(most) + " " + what + "s");
    std::string item;
    if (!plain(value, limit, "a " + what, &item)) return false;
    list->push_back(item);
    return true;
  }

  // The whole value must be a number within the inclusive range; "9x", an empty value and an
  // overflow all fail, and *out then keeps its old value.
  bool number(std::string_view value, int least, int most, int* out) {
    int n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < least || n > most) {
      return fail("expected a number from " + std::to_string(least) + " to " + std::to_string(most) +
                  ", not \"" + std::string(value) + "\"");
    }
    *out = n;
    return true;
  }

  bool onOff(std::string_view value, bool* out) {
    if (value != "on" && value != "off") return fail("expected on or off");
    *out = value == "on";
    return true;
  }

  bool forcedEntry(std::string_view value) {
    std::string entry;
    if (!plain(value, kMaxPackEntry, "a pack entry", &entry)) return false;
    // The upper limit was checked by plain; only the lower one is left.
    if (entry.size() < 2) return fail("a pack entry holds 2 to 6 characters");
    // Unsigned, because a plain char may be negative for bytes above 127 and would then pass the
    // comparison below.
    for (unsigned char c : entry) {
      if (c >= kFirstPackCode) return fail("a pack entry holds plain characters only");
    }
    if (manual_.forcedPackEntries.size() >= static_cast<std::size_t>(kPackEntries)) {
      return fail("at most 128 pack entries");
    }
    manual_.forcedPackEntries.push_back(entry);
    return true;
  }

  bool addSection(std::string_view title) {
    // A section that is still pending has been added to the list, so back() is that section.
    if (pendingSection_) return fail("the section \"" + manual_.sections.back().title + "\" has no lines");
    if (manual_.sections.size() >= static_cast<std::size_t>(kMaxSections)) return fail("at most 56 sections");
    Section section;
    if (!plain(title, kMaxSectionTitle, "a section title", &section.title)) return false;
    manual_.sections.push_back(section);
    // The start line is not known yet; addLine fills it in when the next line of text or picture
    // arrives. The source line is kept because finish runs after the counter has moved on.
    pendingSection_ = true;
    pendingSectionLine_ = sourceLine_;
    return true;
  }

  bool addText(std::string_view text) {
    ManualLine line{{}, sourceLine_, false};
    std::string problem;
    if (!TranslateTextLine(text, &line.bytes, &problem)) return fail(problem);
    // A broken link shows up here rather than when a reader presses X.
    if (IsLink(line.bytes)) {
      // The closing bracket is looked for from the colon onwards, so "[X KALAM]label", which has
      // no colon, is refused.
      auto colon = std::find(line.bytes.begin(), line.bytes.end(), ':');
      if (colon == line.bytes.end() || std::find(colon, line.bytes.end(), ']') == line.bytes.end()) {
        return fail("a link line is written [X options:command]label");
      }
    }
    return addLine(std::move(line));
  }

  bool addPicture(std::string_view runs) {
    ManualLine line{{}, sourceLine_, true};
    std::string problem;
    if (!TranslatePicture(runs, &line.bytes, &problem)) return fail(problem);
    return addLine(std::move(line));
  }

  // Looks at the first two bytes only, so any text line that begins with "[X" has to be a complete
  // link.
  static bool IsLink(const Bytes& bytes) { return bytes.size() >= 2 && bytes[0] == '[' && bytes[1] == 'X'; }

  // Columns the line takes once decoded: tabs are eight, codes none.
  static std::size_t DecodedWidth(const ManualLine& line) {
    std::size_t width = 0;
    if (line.picture) {
      // The first byte of a picture line is its marker and tells the reader whether the runs are
      // in escaped form; it is no run itself and is cut off.
      lectern::PictureRunReader reader(std::span(line.bytes).subspan(1), line.bytes[0] == code::kPictureEsc);
      while (auto run = reader.next()) width += run->count;
      return width;
    }
    // A tab adds a flat eight wherever it stands, with no tab stops: one tab and 248 letters make
    // 256, one too many.
    for (uint8_t b : line.bytes) width += b == code::kTab ? 8 : IsHighlightCode(b) ? 0 : 1;
    return width;
  }

  bool addLine(ManualLine line) {
    if (std::size_t width = DecodedWidth(line); width > static_cast<std::size_t>(kMaxDecodedLine)) {
      return fail("the line is " + std::to_string(width) + " characters wide (at most 255)");
    }
    if (manual_.lines.size() >= static_cast<std::size_t>(kMaxLines)) return fail("more than 16800 manual lines");
    manual_.lines.push_back(std::move(line));
    if (pendingSection_) {
      // Taken after the push, so the size is the 1-based number of the line just added: a section
      // opened after one line starts at 2.
      manual_.sections.back().startLine = static_cast<int>(manual_.lines.size());
      pendingSection_ = false;
    }
    return true;
  }

  // Both faults pass a line of their own, since the counter now stands at the end of the source.
  bool finish() {
    if (pendingSection_) {
      return fail("the section \"" + manual_.sections.back().title + "\" has no lines", pendingSectionLine_);
    }
    if (manual_.lines.empty()) return fail("the manual has no lines", 0);
    return true;
  }

  ManualSource& manual_;
  SourceError& error_;
  int sourceLine_ = 0;
  // True from a section directive until the next line is added; pendingSectionLine_ has a meaning
  // only meanwhile.
  bool pendingSection_ = false;
  int pendingSectionLine_ = 0;
};

}  // namespace

// The manual is reset first, so nothing from an earlier read remains; after a failure it holds the
// parts read up to the fault.
bool ReadManualSource(std::string_view text, ManualSource* manual, SourceError* error) {
  *manual = ManualSource{};
  return SourceReader(manual, error).read(text);
}

}  // namespace manupack
