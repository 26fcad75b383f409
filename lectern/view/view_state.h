#pragma once
// Everything the viewer keeps for the whole run.

#include <cstdint>
#include <string>
#include <vector>

#include "lectern/store/upper_case.h"
#include "pc/scan_codes.h"

namespace lectern {

enum class DisplayKind : uint8_t { kMonochrome = 1, kColour = 2, kEgaVga = 3 };

// One key as the viewer sees it: extended keys give their scan code.
struct ViewKey {
  uint8_t code = 0;
  bool extended = false;
  bool is(uint8_t plainCode) const { return !extended && code == plainCode; }
  bool isExtended(uint8_t scan) const { return extended && code == scan; }
};

namespace keys {
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEsc = 27;
constexpr uint8_t kTab = 9;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kSpace = 32;
// Scan codes of extended keys, as matched after upper-casing.
constexpr uint8_t kShiftTab = pc::scan::kTab;
constexpr uint8_t kAltC = pc::letterScan('C');
constexpr uint8_t kF10 = pc::scan::kF10;
constexpr uint8_t kHome = pc::scan::kHome;
constexpr uint8_t kUp = pc::scan::kUp;
constexpr uint8_t kPgUp = pc::scan::kPgUp;
constexpr uint8_t kLeft = pc::scan::kLeft;
constexpr uint8_t kRight = pc::scan::kRight;
constexpr uint8_t kEnd = pc::scan::kEnd;
constexpr uint8_t kDown = pc::scan::kDown;
constexpr uint8_t kPgDn = pc::scan::kPgDn;
constexpr uint8_t kIns = pc::scan::kIns;
constexpr uint8_t kDel = pc::scan::kDel;
// Upper-casing turns these into codes of other keys: Ctrl-Left reads as
// Del, Ctrl-Right as Shift-F1.
constexpr uint8_t kCtrlLeft = UpperCase(pc::scanOf(pc::NamedKey::kLeft, pc::Held::kCtrl));
constexpr uint8_t kCtrlRight = UpperCase(pc::scanOf(pc::NamedKey::kRight, pc::Held::kCtrl));
constexpr uint8_t kCtrlPgDn = UpperCase(pc::scanOf(pc::NamedKey::kPgDn, pc::Held::kCtrl));
constexpr uint8_t kCtrlPgUp = UpperCase(pc::scanOf(pc::NamedKey::kPgUp, pc::Held::kCtrl));
}  // namespace keys

struct FindState {
  std::string text;  // as typed
  std::string key;   // upper-cased
  bool global = true;
  int rangeFirst = 1;
  int rangeLast = 1;
  int nextLine = 0;  // 0 until the first hit
};

struct ViewState {
  int rows = 25;  // N
  DisplayKind displayKind = DisplayKind::kEgaVga;
  uint8_t savedAttribute = 0x07;
  int scheme = 0;  // the header's scheme number, changed by Alt+C
  uint8_t textAttribute = 0x07;
  uint8_t highlightAttribute = 0x0E;
  uint8_t barAttribute = 0x70;
  uint8_t messageAttribute = 0x1F;
  uint8_t findAttribute = 0x30;
  int topIndex = 0;  // manual lines above the text area
  int offset = 0;    // columns hidden to the left, 0 to 193
  int menuSelection = 1;
  bool enterRepeats = false;
  bool insertMode = true;  // of every PromptField, toggled by Ins
  std::string margin;
  std::vector<std::string> paddedTitles;
  FindState find;

  int topLine() const { return topIndex + 1; }
  bool monochrome() const { return displayKind == DisplayKind::kMonochrome; }
};

}  // namespace lectern
