// The shipped InstallationArea: the two key tables and the word delimiters.

#include "kalam/engine/installation.h"

#include <array>
#include <cstring>

#include "kalam/engine/commands.h"
#include "pc/named_keys.h"

namespace kalam {
namespace {

// The key sequence of one table entry, as the table holds it: an extended
// key is 0 and its scan code; a letter after a prefix is held as its
// control code (the typed letter matches in any case).
struct Keys {
  std::array<uint8_t, 3> bytes{};
  // The length has to be held apart: an extended key begins with 0, so a zero byte can't mark the
  // end of the sequence.
  uint8_t length = 0;
};

// The order of bindings in a list doesn't matter, because WriteTable looks them up by command
// number.
struct Binding {
  CommandNumber command;
  Keys keys;
};

constexpr Keys Code(uint8_t code) { return {{code}, 1}; }
constexpr Keys Extended(uint8_t scan) { return {{0, scan}, 2}; }
// '@' is 64, so 'K' gives 11 and 'Q' gives 17. The letter must be a capital: 'k' would give 43, a
// plus sign.
constexpr uint8_t ControlCode(char letter) { return static_cast<uint8_t>(letter - '@'); }
constexpr Keys Ctrl(char letter) { return Code(ControlCode(letter)); }
// CtrlK('B') gives 11, 2 and CtrlQ('0') gives 17, 48. The second character has to be a capital or
// a non-letter. MatchTable turns a typed letter into its control code before comparing, so a small
// letter stored as it stands would match nothing.
constexpr Keys Prefixed(char prefix, char second) {
  const bool letter = second >= 'A' && second <= 'Z';
  return {{ControlCode(prefix), letter ? ControlCode(second) : static_cast<uint8_t>(second)}, 2};
}
constexpr Keys CtrlK(char second) { return Prefixed('K', second); }
constexpr Keys CtrlO(char second) { return Prefixed('O', second); }
constexpr Keys CtrlQ(char second) { return Prefixed('Q', second); }

// A named key alone or with a modifier held, as the BIOS gives it.
constexpr Keys Named(pc::NamedKey key, pc::Held held = pc::Held::kNone) {
  // An ASCII code of 0 marks an extended key, for which the scan code is kept instead: Enter
  // becomes the single byte 13, F7 the pair 0, 65.
  const pc::Key pair = pc::pairOf(key, held);
  return pair.ascii != 0 ? Code(pair.ascii) : Extended(pair.scan);
}
constexpr Keys Alt(char letter) { return Extended(pc::letterScan(letter)); }

using pc::NamedKey;
constexpr pc::Held kCtrlHeld = pc::Held::kCtrl;

// The PC keys.
constexpr Binding kPrimaryKeys[] = {
    {kNewLine, Named(NamedKey::kEnter)},
    {kCharLeft, Named(NamedKey::kLeft)},
    {kCharRight, Named(NamedKey::kRight)},
    {kWordLeft, Named(NamedKey::kLeft, kCtrlHeld)},
    {kWordRight, Named(NamedKey::kRight, kCtrlHeld)},
    {kLineUp, Named(NamedKey::kUp)},
    {kLineDown, Named(NamedKey::kDown)},
    {kPageUp, Named(NamedKey::kPgUp)},
    {kPageDown, Named(NamedKey::kPgDn)},
    {kLineStartCommand, Named(NamedKey::kHome)},
    {kLineEnd, Named(NamedKey::kEnd)},
    {kWindowTopCommand, Named(NamedKey::kHome, kCtrlHeld)},
    {kWindowBottom, Named(NamedKey::kEnd, kCtrlHeld)},
    {kTextStart, Named(NamedKey::kPgUp, kCtrlHeld)},
    {kTextEnd, Named(NamedKey::kPgDn, kCtrlHeld)},
    {kPreviousError, Alt('E')},
    {kNextError, Alt('X')},
    {kToggleInsert, Named(NamedKey::kIns)},
    {kDeleteChar, Named(NamedKey::kDel)},
    {kDeleteLeftChar, Named(NamedKey::kBackspace)},
    {kMarkBlockBegin, Named(NamedKey::kF7)},
    {kMarkBlockEnd, Named(NamedKey::kF8)},
};

// The control keys.
constexpr Binding kSecondaryKeys[] = {
    {kNewLine, Ctrl('M')},
    {kCharLeft, Ctrl('S')},
    {kCharRight, Ctrl('D')},
    {kWordLeft, Ctrl('A')},
    {kWordRight, Ctrl('F')},
    {kLineUp, Ctrl('E')},
    {kLineDown, Ctrl('X')},
    {kScrollUp, Ctrl('W')},
    {kScrollDown, Ctrl('Z')},
    {kPageUp, Ctrl('R')},
    {kPageDown, Ctrl('C')},
    {kLineStartCommand, CtrlQ('S')},
    {kLineEnd, CtrlQ('D')},
    {kWindowTopCommand, CtrlQ('E')},
    {kWindowBottom, CtrlQ('X')},
    {kTextStart, CtrlQ('R')},
    {kTextEnd, CtrlQ('C')},
    {kGoBlockBegin, CtrlQ('B')},
    {kGoBlockEnd, CtrlQ('K')},
    {kLastPosition, CtrlQ('P')},
    {kGoMarker0, CtrlQ('0')},
    {kGoMarker1, CtrlQ('1')},
    {kGoMarker2, CtrlQ('2')},
    {kGoMarker3, CtrlQ('3')},
    {kToggleInsert, Ctrl('V')},
    {kInsertLine, Ctrl('N')},
    {kDeleteLine, Ctrl('Y')},
    {kDeleteLineEnd, CtrlQ('Y')},
    {kDeleteWord, Ctrl('T')},
    {kDeleteChar, Ctrl('G')},
    {kDeleteLeftChar, Named(NamedKey::kBackspace, kCtrlHeld)},
    {kMarkBlockBegin, CtrlK('B')},
    {kMarkBlockEnd, CtrlK('K')},
    {kMarkWord, CtrlK('T')},
    {kToggleBlock, CtrlK('H')},
    {kSetMarker0, CtrlK('0')},
    {kSetMarker1, CtrlK('1')},
    {kSetMarker2, CtrlK('2')},
    {kSetMarker3, CtrlK('3')},
    {kCopyBlock, CtrlK('C')},
    {kMoveBlock, CtrlK('V')},
    {kDeleteBlock, CtrlK('Y')},
    {kReadBlock, CtrlK('R')},
    {kWriteBlock, CtrlK('W')},
    {kPrintBlock, CtrlK('P')},
    {kEndEdit, CtrlK('D')},
    {kTabKey, Ctrl('I')},
    {kToggleIndent, CtrlQ('I')},
    {kToggleTabMode, CtrlO('T')},
    {kRestoreLine, CtrlQ('L')},
    {kFind, CtrlQ('F')},
    {kFindReplace, CtrlQ('A')},
    {kRepeatFind, Ctrl('L')},
    {kLiteralChar, Ctrl('P')},
};

// A table holds at most one entry for each command.
template <std::size_t kCount>
constexpr bool EachCommandOnce(const Binding (&bindings)[kCount]) {
  // Compares each pair once. A second binding for a command would otherwise silently replace the
  // first in WriteTable, where the last one found wins.
  for (std::size_t i = 0; i < kCount; ++i) {
    for (std::size_t j = i + 1; j < kCount; ++j) {
      if (bindings[i].command == bindings[j].command) return false;
    }
  }
  return true;
}
static_assert(EachCommandOnce(kPrimaryKeys) && EachCommandOnce(kSecondaryKeys));

// Space and NUL must stay last: they lie at 333 + 23 = 356, where the blank set starts, and so
// serve both sets. Tab stands before them and is a delimiter but no blank.
constexpr uint8_t kDelimiters[] = {'<', '>', ',', '[', ']', '.', '*', '+', '-', '/', '$', ':', '=',
                                   '(', ')', '{', '}', '^', '#', '\\', '\'', ';', '\t', ' ', 0};
// 25 bytes from offset 333 end at 357, right before the end marks at 358.
static_assert(sizeof(kDelimiters) == 25);

// One entry per command number, in order; a command without a key in this
// table gets the entry that no key matches.
template <std::size_t kCount>
void WriteTable(uint8_t* out, const Binding (&bindings)[kCount]) {
  // An entry's place in the table is its command number, so a command without a key still needs an
  // entry; leaving it out would shift the later commands.
  for (int command = 0; command < kCommandCount; ++command) {
    // The filler has length 1, not 0, since a zero length would end the table there.
    Keys keys{{InstallationArea::kNoKey}, 1};
    for (const Binding& binding : bindings) {
      if (binding.command == command) keys = binding.keys;
    }
    *out++ = keys.length;
    for (uint8_t i = 0; i < keys.length; ++i) *out++ = keys.bytes[i];
  }
  *out = 0;
}

InstallationArea Shipped() {
  // Zeroing the area first leaves zeros in the rest of each 300-byte table, behind its end mark.
  InstallationArea area{};
  // Copies the 32 characters without the literal's NUL, whose place belongs to the version byte.
  std::memcpy(&area.bytes[InstallationArea::kTitleOffset], "EDITOR ENGINE INSTALLATION AREA,", 32);
  area.bytes[InstallationArea::kVersionOffset] = 1;
  WriteTable(&area.bytes[InstallationArea::kPrimaryOffset], kPrimaryKeys);
  std::memcpy(&area.bytes[InstallationArea::kDelimitersOffset], kDelimiters, sizeof(kDelimiters));
  // Seven bytes fill offsets 358 to 364, up to the secondary table at 365. InSet needs at least
  // the first of them to stop.
  std::memset(&area.bytes[InstallationArea::kDelimiterEndOffset], InstallationArea::kSetEnd, 7);
  WriteTable(&area.bytes[InstallationArea::kSecondaryOffset], kSecondaryKeys);
  return area;
}

}  // namespace

InstallationArea& Installation() {
  // Built on the first call and shared from then on. ReadCommand looks at the tables anew for each
  // command, so a patch takes effect with the next one.
  static InstallationArea area = Shipped();
  return area;
}

bool InSet(const uint8_t* set, uint8_t byte) {
  // The scan has no length limit and relies on kSetEnd following the set. NUL can therefore be a
  // member, but byte 65, the letter A, can't.
  for (; *set != InstallationArea::kSetEnd; ++set) {
    if (*set == byte) return true;
  }
  return false;
}

// Hops from one length byte to the next until a length of 0; the bytes 1, 13, 0 give 3. Without
// that zero the walk would leave the table.
int KeyTableBytes(const uint8_t* table) {
  int bytes = 0;
  while (table[bytes] != 0) bytes += table[bytes] + 1;
  return bytes + 1;
}

}  // namespace kalam
