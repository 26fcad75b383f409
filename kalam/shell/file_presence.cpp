/*
 * Opens the file read-write and closes it again; a failed close also gives false.
 */
#include "file_presence.h"

#include "pc/dos.h"

namespace kalam {

bool FileIsPresent(std::string_view fileName) {
  pc::dos::File file = pc::dos::File::open(fileName, pc::dos::Access::kReadWrite);
  return file.isOpen() && file.close();
}

}  // namespace kalam
