/*
 * Builds full upper-case DOS names from what was typed and moves an existing file aside as its
 * .BAK. NormaliseFileName fills in the drive, directory and extension; the other functions take
 * their name as it is given. MakeBackup relies on FileExists and BackupName and leaves no file
 * under the old name once its rename succeeds.
 */
#include "kalam/engine/file_names.h"

#include <algorithm>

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
    // The root already ends in a backslash and gets no second one.
    if (directory != "\\") out += '\\';
  }
  std::size_t stop = 0;
  while (stop < rest.size() && rest[stop] != ' ' && !IsControl(rest[stop]) &&
         kNameStoppers.find(rest[stop]) == std::string_view::npos) {
    ++stop;
  }
  out += rest.substr(0, stop);
  // A control character ends the name cleanly, but a space or a stopper makes it unusable: "A B"
  // leaves "A" and gets no extension.
  result.usable = stop == rest.size() || IsControl(rest[stop]);
  if (result.usable) {
    // Only a dot after the last backslash counts, so C:\A.B\FILE still gets the default extension.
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
  // Whichever separator comes last decides: X.TXT becomes X.BAK, while A.B\FILE becomes
  // A.B\FILE.BAK.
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

}  // namespace kalam
