#pragma once
// Writing the result file of a search: a header box naming the search words,
// then every matching verse under its reference line. Lines go out without
// their trailing blanks, each ended by CR LF.
//
// The file is written a whole buffer at a time, so that every write but
// the last begins and ends on the same boundaries of the file: the system
// takes such writes in whole pages, at well under half the cost of writes
// that straddle them.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "pc/dos.h"
#include "reference_line.h"
#include "result_file_name.h"
#include "short_copy.h"
#include "verse_buffer.h"

namespace verscan {

class ResultFile {
 public:
  // Creates the file named, never over an existing one: on a clash the
  // number counts on and name follows it. False when no name could be made.
  // hostPath: where name was just found to stand (ChooseResultFile), for
  // the first try; empty to look it up.
  bool Create(const SearchWord& word1, DigitCounter<3>& number, ResultFileName& name, const std::string& hostPath = {});

  void WriteHeader(const std::array<SearchWord, 3>& words, std::string_view modeWord);
  // A matched verse: its reference line, its lines up to the first blank
  // slot, and an empty line.
  void WriteVerse(const ReferenceLine& reference, const VerseBuffer& verse);
  void WriteLine(std::string_view line);

  bool IsOpen() const { return file_.isOpen(); }
  // True once a write has failed (a full disk, an I/O error).
  bool Failed() const { return failed_; }
  // Writes out what is pending and closes; false when anything written
  // since Create did not reach the file.
  bool Close();

 private:
  static constexpr std::size_t kBufferBytes = 256 * 1024;

  void Put(std::string_view bytes) {
    if (bytes.size() >= kBufferBytes - used_) return PutAcross(bytes);
    CopyShort(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }
  // A line without trailing blanks.
  void PutLine(std::string_view line) {
    Put(line);
    Put("\r\n");
  }
  // Fills the buffer, writes it, and goes on with the rest.
  void PutAcross(std::string_view bytes);
  void Flush();

  pc::dos::File file_;
  std::unique_ptr<char[]> buffer_;  // kBufferBytes, its first used_ pending
  std::size_t used_ = 0;
  bool failed_ = false;
};

// The seven header lines for words and mode word ("AND" or "OR ").
std::array<std::string, 7> ResultHeader(const std::array<SearchWord, 3>& words, std::string_view modeWord);

}  // namespace verscan
