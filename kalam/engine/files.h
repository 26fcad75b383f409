#pragma once
// Files: names as the engine keeps them (full DOS paths in upper case),
// backups; loading and saving are EditorLoad and EditorSave (editor.h).

#include <string>
#include <string_view>

namespace kalam {

struct NormalisedName {
  std::string name;  // in upper case, as the screen shows it
  std::string path;  // the same with the case given: the file opened and made
  // False when the name stopped at a name stopper (" + , ; < = > [ ] |; a
  // "/" is taken as "\"): such a name gets no extension and the block-file
  // commands refuse it. Blanks are part of a name, trailing ones aside.
  bool usable = true;
};

// Drive, directory and the default extension when the name has none. A
// name that names a file as it stands is taken whole, without one.
NormalisedName NormaliseFileName(std::string_view name, std::string_view defaultExtension);
// Makes bytes the whole content of the file name (a regular file, made
// when missing; through a symbolic link the file it names): through a
// temporary file beside it, so that the old file stays whole until the new
// one is complete, or in place where no temporary file can be made. Any
// other kind of file is refused. One of the kSave... results of editor.h.
int ReplaceFile(std::string_view name, std::string_view bytes, bool makeBackup);
// The file can be opened for reading and writing.
bool FileExists(std::string_view name);
// Renames the file to its ".BAK" name, replacing an old backup.
void MakeBackup(std::string_view name);
// The backup name: FILE.TXT -> FILE.BAK, FILE -> FILE.BAK.
std::string BackupName(std::string_view name);

}  // namespace kalam
