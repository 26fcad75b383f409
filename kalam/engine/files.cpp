// Files: normalised names, backups, loading a file into the text and
// saving the text.

#include "kalam/engine/files.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "kalam/engine/editor.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/file_forms.h"
#include "kalam/engine/recovery.h"
#include "pc/cp437.h"
#include "pc/dos.h"

namespace kalam {
namespace {

constexpr std::string_view kNameStoppers = "\"+,;<=>[]|";

bool IsControl(char c) { return static_cast<unsigned char>(c) < 32; }

// PC letters, accented ones too: café.txt shows as CAFÉ.TXT.
char Upper(char c) { return static_cast<char>(pc::cp437Upper(static_cast<uint8_t>(c))); }

bool NamesAFile(std::string_view name) {
  const pc::dos::EntryKind kind = pc::dos::entryKind(name);
  return kind == pc::dos::EntryKind::kFile || kind == pc::dos::EntryKind::kOther;
}

}  // namespace

NormalisedName NormaliseFileName(std::string_view given, std::string_view defaultExtension) {
  std::string name(given);
  std::replace(name.begin(), name.end(), '/', '\\');
  std::string_view rest = name;
  NormalisedName result;
  std::string& out = result.path;
  if (rest.size() >= 2 && rest[1] == ':' && !IsControl(rest[0])) {
    out = rest.substr(0, 2);
    rest.remove_prefix(2);
  } else {
    out = {pc::dos::currentDrive(), ':'};
  }
  if (rest.empty() || rest[0] != '\\') {
    std::string directory = pc::dos::currentDirectory();
    if (directory.empty() || directory[0] != '\\') directory.insert(0, 1, '\\');
    out += directory;
    if (directory != "\\") out += '\\';
  }
  rest = rest.substr(0, std::find_if(rest.begin(), rest.end(), IsControl) - rest.begin());
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  if (NamesAFile(out + std::string(rest))) {
    out += rest;
  } else {
    const std::size_t stop = std::min(rest.find_first_of(kNameStoppers), rest.size());
    out += rest.substr(0, stop);
    result.usable = stop == rest.size();
    const std::size_t fileStart = out.find_last_of('\\') + 1;
    if (result.usable && out.find('.', fileStart) == std::string::npos) out += defaultExtension;
  }
  result.name = out;
  std::transform(result.name.begin(), result.name.end(), result.name.begin(), Upper);
  return result;
}

bool FileExists(std::string_view name) {
  return pc::dos::File::open(name, pc::dos::Access::kReadWrite).isOpen();
}

std::string BackupName(std::string_view name) {
  std::size_t last = name.find_last_of(".\\:");
  if (last != std::string_view::npos && name[last] == '.') {
    return std::string(name.substr(0, last + 1)) + "BAK";
  }
  return std::string(name) + ".BAK";
}

void MakeBackup(std::string_view name) {
  if (!FileExists(name)) return;
  std::string backup = BackupName(name);
  pc::dos::remove(backup);
  pc::dos::rename(name, backup);
}

// Loading a file into the text and saving the text.
namespace {

constexpr int kTemporaryTries = 100;
constexpr int kTemporaryLetters = 6;
constexpr std::size_t kTemporaryNameStem = 200;
// UTF-8 takes at most this many bytes for a character that has a CP437 form.
constexpr long long kUtf8BytesPerCharacter = 3;

bool ReadAll(pc::dos::File& file, char* into, long long size) {
  long long done = 0;
  while (done < size) {
    long got = file.read(into + done, static_cast<std::size_t>(size - done));
    if (got <= 0) return false;
    done += got;
  }
  return true;
}

// ".NAME.x7Qa2Z" beside the target: a dotfile, which the review list leaves
// out, and a name made at random, which a leftover cannot block.
std::string TemporaryName(std::string_view target) {
  static std::mt19937 random{std::random_device{}()};
  static constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  const std::size_t fileStart = target.find_last_of('\\') + 1;
  // Short enough for any file name the system takes, with the dot and letters.
  const std::string_view file = target.substr(fileStart, kTemporaryNameStem);
  std::string name = std::string(target.substr(0, fileStart)) + "." + std::string(file) + ".";
  for (int i = 0; i < kTemporaryLetters; ++i) name += kLetters[pick(random)];
  return name;
}

// A new file beside target that no one else uses. While it replaces an
// old file it is the owner's only, until it takes on the old file's mode,
// and it belongs to the old file's owner and group where we may give it
// away (as root), so replacing the file does not take it from its owner.
pc::dos::File CreateTemporary(std::string_view target, bool oldFile, std::string& name) {
  for (int n = 0; n < kTemporaryTries; ++n) {
    name = TemporaryName(target);
    pc::dos::File file = pc::dos::File::create(name, pc::dos::Create::kExclusive, oldFile);
    if (file && oldFile) file.takeOwnerOf(target);
    if (file || file.error() != pc::dos::kFileExists) return file;
  }
  return {};
}

// The text's file bytes. A text that fills the work area goes without its
// terminating byte: with it, the file would be too long to load again.
std::string SavedBytes(const EditorControl& control, const FileForm& form) {
  std::string_view text(reinterpret_cast<const char*>(control.text), control.textLength);
  std::optional<char> terminator;
  if (control.textLength < control.capacity) {
    terminator = static_cast<char>(control.text[control.textLength]);
  }
  return FileOfText(text, form, terminator);
}

// The save through a temporary file: the old file is replaced only once
// the new one is complete.
int SaveBeside(const std::string& name, std::string_view bytes, bool makeBackup,
               pc::dos::File file, const std::string& temporary) {
  long written = file.write(bytes.data(), bytes.size());
  if (written != static_cast<long>(bytes.size())) {
    file.close();
    pc::dos::remove(temporary);
    return kSaveShortWrite;
  }
  bool closed = file.commit();
  closed = file.close() && closed;
  if (!closed) {
    pc::dos::remove(temporary);
    return kSaveCloseFailed;
  }
  if (makeBackup) MakeBackup(name);
  if (pc::dos::replace(temporary, name) != pc::dos::kOk) {
    pc::dos::remove(temporary);
    return kSaveCloseFailed;
  }
  return kSaveDone;
}

// Where no temporary file can be made (a directory closed to us), the
// file is written over in place, as other editors do, once the disk is
// known to hold what it grows by. No backup can be made there.
int SaveInPlace(const std::string& name, std::string_view bytes) {
  pc::dos::File file = pc::dos::File::open(name, pc::dos::Access::kWrite);
  if (!file) return kSaveCannotCreate;
  const long long old = file.size();
  const auto size = static_cast<long long>(bytes.size());
  if (old < 0 || (size > old && pc::dos::freeSpaceAt(name) < static_cast<uint64_t>(size - old))) {
    return kSaveShortWrite;
  }
  if (file.write(bytes.data(), bytes.size()) != static_cast<long>(bytes.size())) {
    file.close();
    return kSaveShortWrite;
  }
  bool closed = file.truncate(size) && file.commit();
  closed = file.close() && closed;
  return closed ? kSaveDone : kSaveCloseFailed;
}

// Another text in the engine: its name, form and bytes (none for a file
// that could not be opened), with the notices it leaves.
void TakeText(EditorControl& control, EditorWorkArea& state, const NormalisedName& name,
              const FileText& loaded) {
  auto& shown = state.file.shownName;
  const std::size_t length = std::min(name.name.size(), shown.size() - 1);
  std::memcpy(shown.data(), name.name.data(), length);
  shown[length] = '\0';
  state.file.path = name.path;
  state.file.notice.clear();
  NoteRecoveryName(state);
  state.window.countedLine = 0;
  state.file.form = loaded.form;
  if (loaded.form.shownAsBytes) {
    state.file.notice = "UTF-8 characters without a PC form: shown and kept as bytes";
  }
  std::memcpy(state.text.bytes, loaded.text.data(), loaded.text.size());
  state.text.end = static_cast<unsigned>(loaded.text.size());
  state.text.bytes[state.text.end] = 0;
  control.textLength = static_cast<uint16_t>(state.text.end);
}

}  // namespace

int EditorLoad(EditorControl& control, std::string_view fileName) {
  EditorWorkArea* area = control.workArea;
  if (area == nullptr) return kLoadCannotOpen;
  EditorWorkArea& state = *area;
  const NormalisedName name = NormaliseFileName(fileName, control.setup.defaultExtension);
  pc::dos::File file = pc::dos::File::open(name.path, pc::dos::Access::kReadWrite);
  if (!file) {
    TakeText(control, state, name, FileText{});
    return kLoadCannotOpen;
  }
  // A file that cannot be read whole is not taken as an empty one: saving
  // that would destroy it. A file too long keeps the old text under its
  // old name, so that a save cannot put it into this file.
  const long long size = file.size();
  if (size < 0 || size > kUtf8BytesPerCharacter * state.text.capacity) return kLoadTooLong;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!ReadAll(file, bytes.data(), size)) return kLoadTooLong;
  file.close();
  std::optional<FileText> loaded = TextOfFile(bytes, state.text.capacity);
  if (!loaded) return kLoadTooLong;
  TakeText(control, state, name, *loaded);
  return kLoadDone;
}

// Through a symbolic link the file it names is the one replaced, so the
// link stays. (A hard link is broken: the name gets a file of its own.)
int ReplaceFile(std::string_view given, std::string_view bytes, bool makeBackup) {
  const std::string name = pc::dos::linkTarget(given);
  const pc::dos::EntryKind kind = pc::dos::entryKind(name);
  const bool old = kind == pc::dos::EntryKind::kFile;
  // A file we may not write stays as it is, as creating it over would fail.
  if ((kind != pc::dos::EntryKind::kMissing && !old) ||
      (old && !pc::dos::File::open(name, pc::dos::Access::kWrite))) {
    return kSaveCannotCreate;
  }
  std::string temporary;
  pc::dos::File file = CreateTemporary(name, old, temporary);
  if (file) {
    TemporaryInUse(temporary);
    const int result = SaveBeside(name, bytes, makeBackup, std::move(file), temporary);
    TemporaryInUse("");
    return result;
  }
  return old ? SaveInPlace(name, bytes) : kSaveCannotCreate;
}

int EditorSave(EditorControl& control, bool makeBackup) {
  EditorWorkArea* area = control.workArea;
  if (area == nullptr) return kSaveCannotCreate;
  const int result =
      ReplaceFile(area->file.path, SavedBytes(control, area->file.form), makeBackup);
  if (result != kSaveDone) return result;
  control.flags = 0;
  area->flags = 0;
  return kSaveDone;
}

}  // namespace kalam
