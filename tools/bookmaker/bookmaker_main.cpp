/*
 * Runs the command line of the converter: it picks a text source by name, reads the whole input
 * into memory, lets the source turn it into a text, and installs the files made from it. The files
 * are made completely before InstallFiles gets them, so a fault in the text or the layout is
 * reported before anything is written. Problems end in a message on `err` and a nonzero status, 2
 * for a wrong call and 1 for a failed run.
 */
#include "bookmaker_main.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "package_writer.h"
#include "text_source.h"
#include "verse_layout.h"

namespace bookmaker {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

int Usage(std::ostream& err) {
  err << "usage: bookmaker SOURCE [MODULE] INPUT DIRECTORY\n"
         "Makes the book and topic files in DIRECTORY from the text in INPUT.\n"
         "SOURCE is one of:\n";
  for (const TextSource& source : TextSources()) {
    err << "  " << source.name;
    if (!source.argument.empty()) err << " " << source.argument;
    err << "  " << source.description << "\n";
  }
  return kBadUsage;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

}  // namespace

int BookmakerMain(const std::vector<std::string>& args, std::ostream& err) {
  if (args.empty()) return Usage(err);
  const TextSource* source = FindTextSource(args[0]);
  if (source == nullptr) {
    err << "bookmaker: unknown source \"" << args[0] << "\"\n";
    return Usage(err);
  }
  // A source with an argument takes four words and one without takes three. `given` also shifts
  // the places of the input path and the directory, from 1 and 2 to 2 and 3.
  const size_t given = source->argument.empty() ? 0 : 1;
  if (args.size() != 3 + given) return Usage(err);
  const std::string argument = given ? args[1] : "";
  const std::string& inputPath = args[1 + given];
  const std::string& directory = args[2 + given];
  const std::optional<std::string> input = ReadWholeFile(inputPath);
  if (!input) {
    err << "bookmaker: cannot read " << inputPath << "\n";
    return kFailed;
  }
  try {
    InstallFiles(directory, MakePackageFiles(source->read(*input, argument)));
  } catch (const InputError& error) {
    err << "bookmaker: " << inputPath;
    if (error.line() > 0) err << ":" << error.line();
    err << ": " << error.what() << "\n";
    return kFailed;
  } catch (const LayoutError& error) {
    err << "bookmaker: " << error.what() << "\n";
    return kFailed;
  } catch (const std::exception& error) {
    // Handlers are tried in order, so this general one must stay last; it gets what the two above
    // do not take.
    err << "bookmaker: cannot put the files into " << directory << ": " << error.what() << "\n";
    return kFailed;
  }
  return 0;
}

}  // namespace bookmaker
