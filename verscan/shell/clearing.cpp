/*
 * Both resets go through blankTexts. ClearSearchFields also blanks the testament range, while
 * ResetSearchState leaves that range alone and sets the counters and the result file flag back.
 * Neither touches state.testament.
 */
#include "clearing.h"

namespace verscan {
namespace {

void blankTexts(VerscanState& state) {
  state.matchCount.reset();
  for (SearchWord& word : state.searchWords) word.blank();
  state.bookField.blank();
  state.bookFileName.blank();
}

}  // namespace

void ClearSearchFields(VerscanState& state) {
  blankTexts(state);
  state.bookList.testamentRange.blank();
}

void ResetSearchState(VerscanState& state) {
  blankTexts(state);
  state.booksSearched.reset();
  state.bookList.booksLeft.reset();
  state.resultFileOpen = "0";
  state.bookList.listPosition.setValue(1);
  state.bookList.nextTestamentBook.setValue(1);
  state.resultFileNumber.setValue(1);
}

}  // namespace verscan
