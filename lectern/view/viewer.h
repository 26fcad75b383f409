#pragma once
// The manual viewer: its frame, key loop and the operations every command
// shares (bars, prompts, the text area, giving the screen back).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lectern/store/manuscript_store.h"
#include "view_state.h"

namespace lectern {

class Viewer;

// Commands that live outside the core. An empty one does nothing.
struct ViewerServices {
  std::function<void(Viewer&)> print;          // P
  std::function<void(Viewer&)> sendToFile;     // T
  std::function<void(Viewer&)> startFromLink;  // X
};

struct FieldResult {
  std::string text;
  uint8_t endKey = 0;  // 27 when cancelled
  bool cancelled() const { return endKey == 27; }
};

class Viewer {
 public:
  Viewer(const ManuscriptStore& store, ViewerServices services = {});

  // The whole run; arguments without the program name. Returns the exit status.
  int run(const std::vector<std::string>& arguments);

  const ManuscriptStore& store() const { return store_; }
  ViewState& state() { return state_; }
  const ViewState& state() const { return state_; }
  int rows() const { return state_.rows; }
  bool colourScreen() const { return !state_.monochrome(); }

  // Frame.
  void redrawBars();
  void updateStatus();
  void redrawTextArea();
  void renderLine(int n, int row);
  void scrollForward();
  // A notch of the wheel scrolls pc::kLinesPerNotch lines.
  void scrollByWheel(int notches);
  void scrollBack();

  // Prompts on the bottom row.
  ViewKey readKey();
  // Writes question from column 1 of row N (clearing the row first when
  // asked), the cursor on its default letter (the text ends with it and a
  // blank); returns the first plain key (upper-cased) in accepted.
  uint8_t choicePrompt(std::string_view question, std::string_view accepted, bool clearRow);
  void yesNoQuestion(std::string_view question, bool& value);
  FieldResult promptField(std::string_view label, std::string_view previous);
  void pressEscMessage(std::string_view text);
  void resetTextAttribute() { applyScheme(); }

  // The screen handed to another program and taken back.
  void giveScreenBack();
  void setUpScreen();
  void showCursor();
  void hideCursor();

 private:
  void applyScheme();
  void drawSectionTitle();
  bool takeColourArgument(const std::vector<std::string>& arguments);
  void prepareTitles();
  // False when the key ends the program.
  bool dispatch(ViewKey key);
  bool dispatchExtended(uint8_t code);
  bool dispatchPlain(uint8_t code);
  bool quitQuestion();
  uint8_t ask(std::string_view question, int cursorColumn, uint8_t attribute, std::string_view accepted);
  void nextScheme();

  const ManuscriptStore& store_;
  ViewerServices services_;
  ViewState state_;
  int rowsAtStart_ = 25;
};

}  // namespace lectern
