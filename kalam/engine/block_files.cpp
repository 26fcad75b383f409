// Writing the block to a file and reading a file in as the block.

#include "kalam/engine/commands.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/files.h"
#include "kalam/engine/line.h"
#include "kalam/engine/prompts.h"
#include "kalam/engine/text.h"
#include "pc/dos.h"

namespace kalam {
namespace {

// Ends the data in a block file: WriteBlock appends it, and ReadBlock keeps only what comes before
// the first one.
constexpr uint8_t kCtrlZ = 0x1A;
constexpr long kReadReserve = 500;  // bytes a block read leaves free

// The block-file name, normalised; nothing when the answer is empty or the
// name stops at a name stopper.
std::optional<NormalisedName> AskFileName(EditorWorkArea& state, std::string_view prompt) {
  MessageLine(state);
  OutputText(state.window, prompt);
  // The answer stays in the state, so reading and writing share it and a repeated prompt starts
  // from the last name.
  PromptInput(state, state.prompts.blockFileName);
  if (state.prompts.blockFileName.length == 0) return std::nullopt;
  NormalisedName normalised =
      NormaliseFileName(state.prompts.blockFileName.view(), state.setup.defaultExtension);
  if (!normalised.usable) return std::nullopt;
  return normalised;
}

void ShowAndWait(EditorWorkArea& state, const std::string& message) {
  ShowMessage(state, message);
  WaitForEsc(state);
}

// A no makes WriteBlock ask for a name again rather than give up.
bool MayWrite(EditorWorkArea& state, const NormalisedName& name) {
  if (!pc::dos::File::open(name.path, pc::dos::Access::kRead).isOpen()) return true;
  MessageLine(state);
  OutputText(state.window, "Overwrite old " + name.name);
  return AskYesNo(state);
}

// Reads into [at, at + room); the bytes read, or -1 on a read error.
long ReadInto(pc::dos::File& file, uint8_t* at, unsigned room) {
  unsigned got = 0;
  // One read may bring fewer bytes than asked for, so reading goes on until the room is full or a
  // read returns 0 at the file's end.
  while (got < room) {
    const long n = file.read(at + got, room - got);
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<unsigned>(n);
  }
  return got;
}

}  // namespace

void WriteBlock(EditorWorkArea& state) {
  StoreLine(state);
  if (!state.blockShown() || state.text.position(kBlockBegin) >= state.text.position(kBlockEnd))
    return;
  // With a usable block the line is stored again, now padded to the cursor, and reloaded so that
  // the buffer matches the text.
  StoreLine(state, true);
  state.line.loaded = false;
  LoadLine(state);
  for (;;) {
    const auto name = AskFileName(state, "Write block to file");
    if (!name) return;
    if (!MayWrite(state, *name)) continue;
    const unsigned begin = state.text.position(kBlockBegin);
    std::string content(reinterpret_cast<const char*>(state.text.bytes) + begin,
                        state.text.position(kBlockEnd) - begin);
    content.push_back(static_cast<char>(kCtrlZ));
    // The old file stays whole until the new one is complete; anything but
    // a regular file cannot be made.
    const bool old = pc::dos::exists(name->path);
    const int result = ReplaceFile(name->path, content, false);
    // Only a file that cannot be created leads back to the prompt; any other failure ends the
    // command after its message.
    if (result == kSaveCannotCreate) {
      ShowAndWait(state, "Unable to create " + name->name);
      continue;
    }
    if (result != kSaveDone) {
      ShowAndWait(state, old ? "Disk full - the old file is unchanged" : "Disk full");
    }
    return;
  }
}

void ReadBlock(EditorWorkArea& state) {
  std::string name;
  pc::dos::File file;
  for (;;) {
    const auto asked = AskFileName(state, "Read block from file");
    if (!asked) return;
    name = asked->name;
    file = pc::dos::File::open(asked->path, pc::dos::Access::kRead);
    if (file) break;
    ShowAndWait(state, "File " + name + " not found");
  }
  state.setModified();
  const unsigned p = InsertionPoint(state);
  // Counted after InsertionPoint, because padding the line uses up free bytes.
  const long free = FreeBytes(state.text);
  if (free <= kReadReserve) {
    RedrawWindow(state);
    AbandonWithMessage(state, "ERROR: Out of space");
  }
  const auto gap = static_cast<unsigned>(free - kReadReserve);
  // The file's size is not asked for: all the free room but the reserve is opened at p, the file
  // is read straight into it, and the unused rest is removed.
  InsertBytes(state, p, gap);
  // The text has changed beneath the loaded line, so the buffer must not be stored back; LoadLine
  // fetches the line anew.
  state.line.loaded = false;
  const long got = ReadInto(file, state.text.bytes + p, gap);
  file.close();
  if (got < 0) {
    RemoveText(state, p, gap);
    AbandonWithMessage(state, "Error reading file " + name);
  }
  // A full gap cannot tell a file that just fits from a longer one, so both are refused: with 508
  // bytes free the gap is 8, and a file of 8 bytes is too big.
  if (got == static_cast<long>(gap)) {
    RemoveText(state, p, gap);
    AbandonWithMessage(state, "ERROR: Out of space");
  }
  const uint8_t* data = state.text.bytes + p;
  // Without a Ctrl-Z the find stops at the end and all bytes count. For "ab", Ctrl-Z, "cd" read at
  // p = 1, got is 5, length is 2 and the block runs from 1 to 3.
  const auto length = static_cast<unsigned>(std::find(data, data + got, kCtrlZ) - data);
  RemoveText(state, p + length, gap - length);
  state.text.position(kBlockBegin) = p;
  state.text.position(kBlockEnd) = p + length;
  state.options |= kOptionBlockShown;
  LoadLine(state);
  MarkAllRows(state.window);
}

}  // namespace kalam
