#pragma once
// The viewer's commands outside its core: print (P), send to a file (T) and
// program start from a link line (X), with what they keep for the run.

#include <string>

#include "lectern/view/viewer.h"
#include "manual_print.h"
#include "program_starter.h"

namespace lectern {

class LecternServices {
 public:
  // image is what leaves memory while a linked program runs.
  explicit LecternServices(SwapImage& image, StartMachine machine = ThisMachine())
      : starter_(image, std::move(machine)) {}
  LecternServices(const LecternServices&) = delete;
  LecternServices& operator=(const LecternServices&) = delete;

  // Callbacks for the viewer; they refer to this object.
  ViewerServices forViewer();

 private:
  PrintMemory printMemory_;
  std::string sendFileName_;
  ProgramStarter starter_;
};

}  // namespace lectern
