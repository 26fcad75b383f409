#pragma once
// A picture line of the source:  @picture RUN RUN ...
//   RUN   = [AA:]CHAR[*COUNT]  or  [AA:]"TEXT"
//   AA    = the attribute as two hex digits (all runs or none carry one)
//   CHAR  = one character, \s for a blank, or \N for the PC character N
//   TEXT  = characters shown once each (\" and \\ inside)
// into the stored runs, with every item that could end the line or be taken
// for a marker written as its 0, 0, digit escape.

#include <string>
#include <string_view>

#include "manual_source.h"

namespace manupack {

bool TranslatePicture(std::string_view runs, Bytes* bytes, std::string* problem);

}  // namespace manupack
