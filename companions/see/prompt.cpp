/*
 * Edits a short answer on the bottom row of the screen, drawing the row afresh before each key is
 * read, until Enter or Esc ends it.
 */
#include "prompt.h"

#include "look.h"
#include "pc/keyboard.h"
#include "pc/video.h"
#include "screenkit/screen_write.h"

namespace see {
namespace {

constexpr std::size_t kLongestAnswer = 40;
constexpr uint8_t kEnter = 13, kEsc = 27, kBackspace = 8, kRubout = 127;

}  // namespace

std::optional<std::string> AskOnKeyLine(std::string_view question) {
  const int row = pc::video().rows();
  std::string answer;
  for (;;) {
    std::string line = " " + std::string(question) + answer + "_";
    // Padding to the full width wipes out what a longer answer left behind after Backspace.
    line.resize(pc::Video::kColumns, ' ');
    screenkit::PutText(1, row, look().keys, line);
    const pc::Key key = pc::keyboard().read();
    // An empty answer is still an answer, distinct from the nothing that Esc returns.
    if (key.ascii == kEnter) return answer;
    if (key.ascii == kEsc) return std::nullopt;
    if (key.ascii == kBackspace) {
      if (!answer.empty()) answer.pop_back();
    } else if (key.ascii >= ' ' && key.ascii != kRubout && answer.size() < kLongestAnswer) {
      answer += static_cast<char>(key.ascii);
    }
  }
}

}  // namespace see
