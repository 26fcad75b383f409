#pragma once
// T: writing the whole manual, a section or the screen into a text file.

#include <string>

#include "lectern/view/viewer.h"

namespace lectern {

// fileName is the name typed last time; it is kept for the next T.
void SendToFile(Viewer& viewer, std::string& fileName);

}  // namespace lectern
