// Files: normalised names, backups, loading a file into the text and
// saving the text.

#include "kalam/engine/files.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "kalam/engine/editor.h"
#include "kalam/engine/engine_state.h"
#include "pc/dos.h"

namespace kalam {

namespace {

constexpr std::string_view kNameStoppers = "\"+,;<=>[]|";

bool IsControl(char c) { return static_cast<unsigned char>(c) < 32; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

}  // namespace

NormalisedName NormaliseFileName(std::string_view given, std::string_view defaultExtension) {
  std::string name(given);
  std::replace(name.begin(), name.end(), '/', '\\');
  std::string_view rest = name;
  NormalisedName result;
  std::string& out = result.name;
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
  std::size_t stop = 0;
  while (stop < rest.size() && rest[stop] != ' ' && !IsControl(rest[stop]) &&
         kNameStoppers.find(rest[stop]) == std::string_view::npos) {
    ++stop;
  }
  out += rest.substr(0, stop);
  result.usable = stop == rest.size() || IsControl(rest[stop]);
  if (result.usable) {
    std::size_t fileStart = out.find_last_of('\\') + 1;
    if (out.find('.', fileStart) == std::string::npos) out += defaultExtension;
  }
  std::transform(out.begin(), out.end(), out.begin(), Upper);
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

constexpr uint8_t kCtrlZ = 0x1A;
constexpr long long kCtrlZWindow = 512;
constexpr int kTemporaryNames = 100;

void EmptyText(EditorControl& control, EditorWorkArea& state) {
  state.text.end = 0;
  state.text.bytes[0] = 0;
  control.textLength = 0;
}

bool ReadAll(pc::dos::File& file, uint8_t* into, long long size) {
  long long done = 0;
  while (done < size) {
    long got = file.read(into + done, static_cast<std::size_t>(size - done));
    if (got <= 0) return false;
    done += got;
  }
  return true;
}

// A new file beside target that no one else uses. While it replaces an
// old file it is the owner's only, until it takes on the old file's mode,
// and it belongs to the old file's owner and group where we may give it
// away (as root), so replacing the file does not take it from its owner.
pc::dos::File CreateTemporary(std::string_view target, std::string& name) {
  std::size_t directoryEnd = target.find_last_of('\\') + 1;
  bool oldFile = pc::dos::exists(target);
  for (int n = 0; n < kTemporaryNames; ++n) {
    name = std::string(target.substr(0, directoryEnd)) + "KALAM" + std::to_string(n) + ".$$$";
    pc::dos::File file = pc::dos::File::create(name, pc::dos::Create::kExclusive, oldFile);
    if (file && oldFile) file.takeOwnerOf(target);
    if (file || file.error() != pc::dos::kFileExists) return file;
  }
  return {};
}

}  // namespace

int EditorLoad(EditorControl& control, std::string_view fileName) {
  EditorWorkArea* area = control.workArea;
  if (area == nullptr) return kLoadCannotOpen;
  EditorWorkArea& state = *area;
  state.window.countedLine = 0;  // another text
  std::string name = NormaliseFileName(fileName, control.setup.defaultExtension).name;
  name.resize(std::min(name.size(), state.fileName.size() - 1));
  std::memcpy(state.fileName.data(), name.c_str(), name.size() + 1);

  pc::dos::File file = pc::dos::File::open(name, pc::dos::Access::kReadWrite);
  if (!file) {
    EmptyText(control, state);
    return kLoadCannotOpen;
  }
  long long size = file.size();
  // A file that cannot be read whole is not taken as an empty one: saving
  // that would destroy it.
  if (size < 0 || size > state.text.capacity) return kLoadTooLong;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  if (!ReadAll(file, bytes.data(), size)) return kLoadTooLong;
  file.close();
  std::copy(bytes.begin(), bytes.end(), state.text.bytes);
  long long from = std::max(0LL, size - kCtrlZWindow);
  const void* ctrlZ =
      std::memchr(state.text.bytes + from, kCtrlZ, static_cast<std::size_t>(size - from));
  if (ctrlZ != nullptr) size = static_cast<const uint8_t*>(ctrlZ) - state.text.bytes;
  state.text.end = static_cast<unsigned>(size);
  state.text.bytes[state.text.end] = 0;
  control.textLength = static_cast<uint16_t>(size);
  return kLoadDone;
}

// The new text goes to a temporary file beside the old one, which is
// replaced only once that is complete: a failed save leaves the old file.
// Through a symbolic link the file it names is the one replaced, so the
// link stays. (A hard link is broken: the name gets a file of its own.)
int EditorSave(EditorControl& control, bool makeBackup) {
  EditorWorkArea* area = control.workArea;
  if (area == nullptr) return kSaveCannotCreate;
  const std::string name = pc::dos::linkTarget(area->fileName.data());
  // A file we may not write stays as it is, as creating it over would fail.
  if (pc::dos::isDirectory(name) ||
      (pc::dos::exists(name) && !pc::dos::File::open(name, pc::dos::Access::kWrite))) {
    return kSaveCannotCreate;
  }
  std::string temporary;
  pc::dos::File file = CreateTemporary(name, temporary);
  if (!file) return kSaveCannotCreate;
  std::size_t bytes = std::size_t{control.textLength} + 1;  // with the terminating byte
  long written = file.write(area->text.bytes, bytes);
  if (written != static_cast<long>(bytes)) {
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
  control.flags = 0;
  area->flags = 0;
  return kSaveDone;
}

}  // namespace kalam
