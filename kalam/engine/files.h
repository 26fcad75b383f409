#pragma once
// Files: names as the engine keeps them (full DOS paths in upper case),
// backups; loading and saving are EditorLoad and EditorSave (editor.h).

#include <string>
#include <string_view>

namespace kalam {

struct NormalisedName {
  std::string name;
  // False when the name stopped at a space or a name stopper (" + , ; < = >
  // [ ] |; a "/" is taken as "\"): such a name gets no extension and the
  // block-file commands refuse it.
  bool usable = true;
};

// Drive, directory, the default extension when the name has none, upper case.
NormalisedName NormaliseFileName(std::string_view name, std::string_view defaultExtension);
// The file can be opened for reading and writing.
bool FileExists(std::string_view name);
// Renames the file to its ".BAK" name, replacing an old backup.
void MakeBackup(std::string_view name);
// The backup name: FILE.TXT -> FILE.BAK, FILE -> FILE.BAK.
std::string BackupName(std::string_view name);

}  // namespace kalam
