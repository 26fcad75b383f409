#pragma once
// What a reader throws for bad input, for tests to look at the line and the
// message it names.

#include <string>

#include "bible_text.h"

namespace bookmaker::testing {

// A case of bad input: the line the error names and its message.
struct BadInput {
  const char* what;
  std::string input;
  int line;
  std::string message;
};

// The InputError read() throws; line -1 and "no error" when it throws none.
template <typename Read>
InputError ErrorOf(Read read) {
  try {
    read();
  } catch (const InputError& error) {
    return error;
  }
  return InputError(-1, "no error");
}

}  // namespace bookmaker::testing
