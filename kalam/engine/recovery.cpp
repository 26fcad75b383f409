// Recovery files and temporary files at a hangup or termination.

#include "kalam/engine/recovery.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "kalam/engine/engine_state.h"
#include "kalam/engine/file_forms.h"
#include "pc/cp437.h"
#include "pc/dos.h"
#include "pc/machine.h"

namespace kalam {
namespace {

constexpr int kRecoveryChoices = 100;
constexpr std::size_t kPathBytes = PATH_MAX + 16;

// Read by the signal handler: written only while it cannot matter.
EditorWorkArea* volatile watched = nullptr;
char filePath[kPathBytes];       // the host path of the text's file
char temporaryPath[kPathBytes];  // the host path of a save's temporary file

// With signals held back, so that the handler never reads a path half
// copied over another.
void CopyPath(char* to, std::string_view from) {
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  const std::size_t length = from.size() < kPathBytes - 1 ? from.size() : 0;
  std::memcpy(to, from.data(), length);
  to[length] = '\0';
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

bool WriteAll(void* context, const char* bytes, std::size_t count) {
  const int fd = *static_cast<int*>(context);
  while (count > 0) {
    const ssize_t n = ::write(fd, bytes, count);
    if (n <= 0) return false;
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

void SayOnStandardError(const char* a, const char* b, const char* c) {
  int fd = STDERR_FILENO;
  WriteAll(&fd, a, std::strlen(a));
  WriteAll(&fd, b, std::strlen(b));
  WriteAll(&fd, c, std::strlen(c));
}

// The n-th recovery name in a fixed buffer, without allocating.
bool BuildRecoveryName(char* out, int n) {
  const std::size_t length = std::strlen(filePath);
  if (length == 0 || length + 10 >= kPathBytes) return false;
  std::memcpy(out, filePath, length);
  char* p = out + length;
  if (n > 0) {
    *p++ = '.';
    if (n >= 10) *p++ = static_cast<char>('0' + n / 10);
    *p++ = static_cast<char>('0' + n % 10);
  }
  std::memcpy(p, ".SAV", 5);
  return true;
}

void OnEndSignal(int) {
  if (temporaryPath[0] != '\0') ::unlink(temporaryPath);
  const EditorWorkArea* state = watched;
  if (state == nullptr) return;
  const bool changed = state->modified() ||
                       (state->control != nullptr && (state->control->flags & kFlagModified) != 0);
  if (!changed) return;
  char name[kPathBytes];
  for (int n = 0; n < kRecoveryChoices; ++n) {
    if (!BuildRecoveryName(name, n)) return;
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return;
    }
    const bool written = WriteRecoveryText(*state, fd);
    ::close(fd);
    if (written) SayOnStandardError("KALAM: the unsaved changes are in ", name, "\n");
    return;
  }
}

}  // namespace

void WatchForEndSignals(EditorWorkArea* state) {
  // The UTF-8 table is built on first use: now, not inside the handler.
  pc::cp437ToUtf8(0x80);
  watched = state;
  pc::onEndSignal(state != nullptr ? OnEndSignal : nullptr);
}

void TemporaryInUse(std::string_view dosName) {
  CopyPath(temporaryPath, dosName.empty() ? std::string() : pc::dos::hostPath(dosName));
}

void NoteRecoveryName(EditorWorkArea& state) {
  const std::string path = pc::dos::hostPath(pc::dos::linkTarget(state.file.path));
  if (watched == &state) CopyPath(filePath, path);
  // NAME.SAV, the first name a recovery file takes.
  const std::string recovery = path + ".SAV";
  if (::access(recovery.c_str(), F_OK) == 0) {
    const std::string name = recovery.substr(recovery.find_last_of('/') + 1);
    state.file.notice = "Recovery file " + name + " exists";
  }
}

bool WriteRecoveryText(const EditorWorkArea& state, int fd) {
  int target = fd;
  FormWriter writer(state.file.form, WriteAll, &target);
  const char* text = reinterpret_cast<const char*>(state.text.bytes);
  if (!state.line.loaded) {
    return writer.write(text, state.text.end) && writer.finish();
  }
  // During a run the loaded line may be ahead of the text, and the text
  // ends with the CR the run appended.
  const unsigned start = state.text.lineStart();
  const unsigned after = start + state.line.loadedBytes;
  const unsigned end = state.text.end - 1;
  bool ok = writer.write(text, start);
  CharacterCells cells(state.line);
  const int columns = state.line.length();
  for (int c = 0; c < columns && ok; ++c) {
    if (!cells.isCharacter(c)) continue;
    const char byte = static_cast<char>(state.line[c]);
    ok = writer.write(&byte, 1);
  }
  if (after <= end) {
    if (!state.line.cut) ok = ok && writer.write("\r", 1);
    ok = ok && writer.write(text + after, end - after);
  }
  return ok && writer.finish();
}

}  // namespace kalam
