// Prints the names of a text's files, one a line: the build runs it when it
// is configured, to know every file the bookmaker makes.
#include <iostream>

#include "package_files.h"

int main() {
  for (std::string_view name : formats::PackageFileNames()) std::cout << name << '\n';
}
