/*
 * Gives the viewer its three service commands as callbacks that work on this object's members, so
 * it must outlive them.
 */
#include "services.h"

#include "link_start.h"
#include "send_to_file.h"

namespace lectern {

ViewerServices LecternServices::forViewer() {
  return {
      [this](Viewer& viewer) { PrintManual(viewer, printMemory_); },
      [this](Viewer& viewer) { SendToFile(viewer, sendFileName_); },
      [this](Viewer& viewer) { StartFromLink(viewer, starter_); },
  };
}

}  // namespace lectern
