// LECTERN: the package manual viewer.
#include <string>
#include <vector>

#include "lectern/manual_loader.h"
#include "lectern/services/services.h"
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
  // The store is what leaves memory while a program from a link line runs.
  lectern::StoreImage image(store);
  lectern::LecternServices services(image);
  lectern::Viewer viewer(*store, services.forViewer());
  return viewer.run(std::vector<std::string>(argv + 1, argv + argc));
}
