#pragma once
// Splits the bytes of a book file into 80-character lines.
//
// A line ends at CR LF, at LF or at a lone CR; a Ctrl-Z ends the text, as
// in any DOS text file; a last line without an end still counts. Tabs go to
// the next multiple of eight columns, and whatever lies past column 80 is
// dropped (the record the search keeps is 80 characters wide). Every other
// byte, NUL included, is kept as it stands.

#include <cstddef>
#include <vector>

#include "book_line.h"
#include "pc/dos.h"

namespace verscan {

// Where the bytes come from: a file, or memory in tests and fuzzing.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to count bytes; 0 at the end. A read error counts as the end.
  virtual std::size_t Read(char* buffer, std::size_t count) = 0;
};

class FileByteSource : public ByteSource {
 public:
  explicit FileByteSource(pc::dos::File& file) : file_(file) {}
  std::size_t Read(char* buffer, std::size_t count) override;

 private:
  pc::dos::File& file_;
};

class MemoryByteSource : public ByteSource {
 public:
  explicit MemoryByteSource(std::string_view bytes) : rest_(bytes) {}
  std::size_t Read(char* buffer, std::size_t count) override;

 private:
  std::string_view rest_;
};

class BookFileLines {
 public:
  explicit BookFileLines(ByteSource& source);
  // Fills line with the next line; false when the text has ended.
  bool Next(BookLine& line);

 private:
  bool Refill();

  ByteSource& source_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  bool skipLineFeed_ = false;  // the last line ended with CR; an LF after it belongs to it
};

}  // namespace verscan
