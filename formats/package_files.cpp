/*
 * Gathers the file names; the views point at static text, so they outlive the returned vector.
 */
#include "package_files.h"

#include "book_table.h"

namespace formats {

std::vector<std::string_view> PackageFileNames() {
  std::vector<std::string_view> names;
  for (const BookFile& book : BookFiles()) names.push_back(book.fileName);
  names.push_back(kParablesFile);
  names.push_back(kMiraclesFile);
  return names;
}

}  // namespace formats
