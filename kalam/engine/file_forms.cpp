// The forms of a file's bytes: DOS bytes, LF line ends, UTF-8.

#include "kalam/engine/file_forms.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "pc/cp437.h"

namespace kalam {
namespace {

constexpr char kCtrlZ = 0x1A;
constexpr std::size_t kCtrlZWindow = 512;

bool HasHighBytes(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
}

// The CP437 byte that stands for cp and turns back into it when written.
std::optional<char> Cp437Of(char32_t cp) {
  // ASCII stands for itself. Above it, the byte must be a high one, because put() converts only
  // high bytes back to UTF-8, and must map back to the same code point.
  if (cp < 0x80) return static_cast<char>(cp);
  const uint8_t c = pc::unicodeToCp437(cp);
  if (c < 0x80 || pc::cp437ToUnicode(c) != cp) return std::nullopt;
  return static_cast<char>(c);
}

struct Decoded {
  bool wellFormed = true;
  std::optional<std::string> text;  // when every character has a CP437 form
};

Decoded DecodeUtf8(std::string_view bytes) {
  Decoded decoded;
  std::string text;
  bool mapped = true;
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t cp = 0;
    const std::size_t length = pc::decodeUtf8(bytes, at, cp);
    if (length == 0) return {false, std::nullopt};
    at += length;
    const auto c = Cp437Of(cp);
    // After the first character without a CP437 form the text stops growing, but decoding goes on,
    // since a malformed sequence later still decides wellFormed.
    if (c && mapped) {
      text += *c;
    } else {
      mapped = false;
    }
  }
  if (mapped) decoded.text = std::move(text);
  return decoded;
}

// Lines that end in LF alone (and no CR LF anywhere): a Unix file.
bool HasLfLines(std::string_view text) {
  return text.find('\n') != std::string_view::npos && text.find("\r\n") == std::string_view::npos;
}

bool AppendTo(void* context, const char* bytes, std::size_t count) {
  static_cast<std::string*>(context)->append(bytes, count);
  return true;
}

}  // namespace

std::optional<FileText> TextOfFile(std::string_view bytes, std::size_t capacity) {
  FileText file;
  std::string text(bytes);
  if (HasHighBytes(bytes)) {
    Decoded decoded = DecodeUtf8(bytes);
    if (decoded.text) {
      text = std::move(*decoded.text);
      file.form.utf8 = true;
    } else {
      file.form.shownAsBytes = decoded.wellFormed;
    }
  }
  // The size is taken after decoding, so a two-byte é counts once, but before the Ctrl-Z cut, so
  // an end mark and what follows it must fit too.
  if (text.size() > capacity) return std::nullopt;
  // With 1000 characters the search starts at 488; a Ctrl-Z before that stays in the text.
  const std::size_t from = text.size() > kCtrlZWindow ? text.size() - kCtrlZWindow : 0;
  const std::size_t ctrlZ = text.find(kCtrlZ, from);
  if (ctrlZ != std::string::npos) {
    text.resize(ctrlZ);
  } else {
    // Checked only without a Ctrl-Z: a file that has an end mark keeps its line ends as they are,
    // even if they are all LF.
    file.form.lfLines = HasLfLines(text);
  }
  file.text = std::move(text);
  return file;
}

// After one failure the sink is not called again, yet the buffer is still emptied.
bool FormWriter::flush() {
  if (used_ > 0 && ok_) ok_ = sink_(context_, buffer_, used_);
  used_ = 0;
  return ok_;
}

bool FormWriter::put(char c) {
  const std::string_view bytes = form_.utf8 && (c & 0x80) != 0
                                     ? std::string_view(pc::cp437ToUtf8(static_cast<uint8_t>(c)))
                                     : std::string_view(&c, 1);
  for (char byte : bytes) {
    // A full buffer goes out before the next byte, so one character's UTF-8 bytes may be split
    // between two sink calls.
    if (used_ == sizeof buffer_ && !flush()) return false;
    buffer_[used_++] = byte;
  }
  return ok_;
}

bool FormWriter::write(const char* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const char c = bytes[i];
    if (form_.lfLines) {
      // A CR goes out only when no LF follows it.
      if (crHeld_ && c != '\n' && !put('\r')) return false;
      // The CR waits for the next character, even across calls: CR LF comes out as LF, and CR CR
      // LF as CR LF.
      crHeld_ = c == '\r';
      if (crHeld_) continue;
    }
    if (!put(c)) return false;
  }
  return ok_;
}

// Must be the last call, or up to 512 buffered bytes never reach the sink.
bool FormWriter::finish() {
  if (crHeld_ && !put('\r')) return false;
  crHeld_ = false;
  return flush();
}

std::string FileOfText(std::string_view text, const FileForm& form,
                       std::optional<char> terminator) {
  std::string out;
  out.reserve(text.size() + 1);
  FormWriter writer(form, AppendTo, &out);
  writer.write(text.data(), text.size());
  if (terminator && !form.lfLines) writer.write(&*terminator, 1);
  writer.finish();
  return out;
}

}  // namespace kalam
