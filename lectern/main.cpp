// LECTERN: the package manual viewer.
#include <string>
#include <vector>

#include "lectern/manual_loader.h"
#include "lectern/view/viewer.h"
#include "pc/machine.h"

int main(int argc, char** argv) {
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  std::string error;
  auto store = lectern::LoadManual(&error);
  if (!store) {
    pc::consoleWrite("LECTERN: " + error + "\n");
    return 1;
  }
  lectern::Viewer viewer(*store);
  return viewer.run(std::vector<std::string>(argv + 1, argv + argc));
}
