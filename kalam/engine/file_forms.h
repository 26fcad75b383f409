#pragma once
// How a file's bytes become the text and the text the file's bytes again.
// The text holds CP437 bytes with the end mark cut off. A file whose lines
// end in LF alone keeps them and gets no end mark: the CR LF that lines
// gain in the text (from editing, or the CR of every line the cursor
// visits) go back as LF. A UTF-8 file whose characters all have a CP437
// form is edited as CP437 and written back as UTF-8. Every other file is
// taken and written byte for byte, with the end mark after it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kalam {

struct FileForm {
  bool lfLines = false;       // LF line ends in the file (CR LF written as LF), no end mark
  bool utf8 = false;          // UTF-8 in the file
  bool shownAsBytes = false;  // UTF-8 with characters outside CP437: kept as bytes
};

struct FileText {
  std::string text;
  FileForm form;
};

// The text of a file's bytes, or nothing when it would not fit in capacity.
// A Ctrl-Z in the last 512 bytes ends the text.
std::optional<FileText> TextOfFile(std::string_view bytes, std::size_t capacity);

// Writes a text in a file's form to a sink, a piece at a time, without
// allocating (a signal handler writes the recovery file through it).
class FormWriter {
 public:
  using Sink = bool (*)(void* context, const char* bytes, std::size_t count);
  FormWriter(const FileForm& form, Sink sink, void* context)
      : form_(form), sink_(sink), context_(context) {}
  bool write(const char* bytes, std::size_t count);
  bool finish();  // a CR held back at the end goes out

 private:
  bool put(char c);
  bool flush();

  FileForm form_;
  Sink sink_;
  void* context_;
  bool crHeld_ = false;
  char buffer_[512];
  std::size_t used_ = 0;
  bool ok_ = true;
};

// The file's bytes for a text, then the terminating byte unless the form
// has no end mark or terminator is nothing.
std::string FileOfText(std::string_view text, const FileForm& form,
                       std::optional<char> terminator);

}  // namespace kalam
