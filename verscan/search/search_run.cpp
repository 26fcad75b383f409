#include "search_run.h"

#include <string>

#include "book_reader.h"
#include "missing_book_prompt.h"
#include "progress_screen.h"
#include "result_file.h"
#include "verscan/screen/screen.h"
#include "verse_check.h"

namespace verscan {
namespace {

SearchMode ModeOf(const VerscanState& state) { return state.searchMode == "O" ? SearchMode::Or : SearchMode::And; }

class SearchRun : public BookEvents {
 public:
  explicit SearchRun(VerscanState& state)
      : state_(state),
        reference_(state.bookTitle, state.chapterLabel, state.verseNumber),
        filter_(state.searchWords, ModeOf(state)),
        reader_(reference_, &filter_),
        check_(state.searchWords, ModeOf(state)) {}

  bool Run() {
    state_.resultFileNumber.setValue(1);
    state_.resultFileName = ChooseResultFile(state_.searchWords[0], state_.resultFileNumber, &resultPath_);
    state_.redrawFlag = "Y";
    state_.resultFileOpen = "0";
    bool created = WalkBooks();
    KeepReference();
    state_.redrawFlag = "Y";
    ClearScreen();
    if (!created) return Refuse("CANNOT CREATE OUTPUT FILE " + state_.resultFileName.str() + "! NOW HIT ENTER!");
    return Finish();
  }

  void OnBookHeading(const BookLine& heading) override {
    bool redraw = state_.redrawFlag == "Y";
    if (redraw) ShowBookBoxes(state_);
    ShowBookTitle(heading);
    if (redraw) {
      ShowCountersBox(state_);
      state_.redrawFlag = "N";
    } else {
      ShowCounters(state_);
    }
    countLine_.Show(state_.matchCount);
  }

  void OnChapterHeading(const ReferenceLine& reference) override { ShowChapterLabel(reference.ChapterLabel().view()); }

  void OnVerse(const VerseBuffer& verse, const ReferenceLine& reference) override {
    if (!check_.Matches(verse)) return;
    file_.WriteVerse(reference, verse);
    ++versesWritten_;
    state_.matchCount.increment();
    countLine_.Update(state_.matchCount);
  }

 private:
  // False when the result file could not be created.
  bool WalkBooks() {
    for (;;) {
      if (state_.redrawFlag == "Y") {
        ClearScreen();
        countLine_.Forget();
      }
      std::optional<BookFileName> book = NextBook(state_.bookField, state_.bookList);
      if (!book) return true;
      state_.bookFileName = *book;
      if (!reader_.Open(book->trimmed())) {
        countLine_.Forget();  // the prompt clears the screen
        resultPath_.clear();  // the directory may change while the user is asked
        if (!MissingBookGoOn(*book, state_.bookList)) return true;
        state_.redrawFlag = "Y";
        continue;
      }
      if (state_.resultFileOpen == "0") {
        if (!CreateResultFile()) {
          reader_.EndBook(*this);
          return false;
        }
        state_.resultFileOpen = "1";
      }
      if (!ReadBook()) return true;
    }
  }

  bool CreateResultFile() {
    if (!file_.Create(state_.searchWords[0], state_.resultFileNumber, state_.resultFileName, resultPath_)) return false;
    file_.WriteHeader(state_.searchWords, state_.modeWord.view());
    return true;
  }

  // False when the run stops inside the book: F10 at a pause, or a write
  // to the result file failed (no use reading on).
  bool ReadBook() {
    for (ReadStep step; (step = reader_.ReadLine()) != ReadStep::End;) {
      if (KeyWaiting() && !Pause()) {
        reader_.EndBook(*this);
        return false;
      }
      if (step == ReadStep::Partial) continue;
      reader_.ApplyLine(*this);
      if (file_.Failed()) {
        reader_.EndBook(*this);
        return false;
      }
    }
    reader_.EndBook(*this);
    state_.booksSearched.increment();
    state_.bookList.booksLeft.decrement();
    ShowChapterLabel("CHAPTER     ");
    return true;
  }

  // The key that was pressed is left for WaitKey to read. False: finish now.
  bool Pause() {
    state_.redrawFlag = "Y";
    ShowPausePrompt();
    if (WaitKey() == KeyCode::F10) return false;
    ShowCountersBox(state_);
    countLine_.Show(state_.matchCount);
    return true;
  }

  bool Finish() {
    bool written = file_.Close();
    bool created = state_.resultFileOpen == "1";
    // Decided by the verses written, not by the six-digit count, which
    // could wrap to zero and would then throw a full file away.
    if (versesWritten_ == 0) {
      if (created) pc::dos::remove(state_.resultFileName.view());
      return Refuse("NO MATCHES, THUS NO OUTPUT FILE CREATED! NOW HIT ENTER!");
    }
    if (!written) {
      // A file with verses missing would pass for a full result.
      pc::dos::remove(state_.resultFileName.view());
      return Refuse("CANNOT WRITE OUTPUT FILE " + state_.resultFileName.str() + "! NOW HIT ENTER!");
    }
    return true;
  }

  bool Refuse(const std::string& message) {
    ShowText(8, 15, message, Look::Message);
    WaitKey();
    return false;
  }

  void KeepReference() {
    state_.bookTitle = reference_.BookTitle();
    state_.chapterLabel = reference_.ChapterLabel();
    state_.verseNumber = reference_.VerseNumber();
  }

  VerscanState& state_;
  ReferenceLine reference_;
  WordFilter filter_;
  BookReader reader_;
  VerseCheck check_;
  ResultFile file_;
  std::string resultPath_;  // where the chosen name stands, as found when it was chosen
  unsigned versesWritten_ = 0;
  MatchCountLine countLine_;
};

}  // namespace

bool RunSearch(VerscanState& state) { return SearchRun(state).Run(); }

}  // namespace verscan
