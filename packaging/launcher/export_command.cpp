/*
 * Converts DOS text to UTF-8 with LF line ends, taking the whole file into memory first and
 * writing the result in one piece.
 */
#include "export_command.h"

#include <fstream>
#include <sstream>

#include "pc/cp437.h"

namespace launcher {

std::string Utf8Copy(std::string_view dosText) {
  constexpr char kTextEnd = 0x1A;
  // Without a Ctrl-Z find gives npos, and substr then keeps the whole text.
  dosText = dosText.substr(0, dosText.find(kTextEnd));
  std::string copy;
  copy.reserve(dosText.size() + dosText.size() / 8);
  for (std::size_t i = 0; i < dosText.size(); ++i) {
    const char c = dosText[i];
    if (c == '\r') {
      copy += '\n';
      // Skips the LF of a CR LF pair, so "a\r\nb" gives one line end, not two.
      if (i + 1 < dosText.size() && dosText[i + 1] == '\n') ++i;
    } else if (c == '\n' || c == '\t') {
      copy += c;
    } else {
      copy += pc::cp437ToUtf8(static_cast<uint8_t>(c));
    }
  }
  return copy;
}

bool ExportFile(const std::string& path, std::ostream& out, std::ostream& err) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  if (!in || in.bad()) {
    err << "selahword: cannot read " << path << "\n";
    return false;
  }
  out << Utf8Copy(bytes.str());
  // Flushing brings a delayed write error into the stream's state before it is tested.
  out.flush();
  if (!out) {
    err << "selahword: cannot write the copy of " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace launcher
