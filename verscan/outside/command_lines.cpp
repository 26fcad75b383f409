/*
 * Builds each command from a fixed start and the whole name field, blanks included; the chooser's
 * line gets its padding from FixedText<80>.
 */
#include "command_lines.h"

namespace verscan {

std::string SeeCommand(const FileNameField& name) { return "SEE  " + name.str(); }

std::string ReviewSeeCommand(const FileNameField& name) { return "SEE " + name.str(); }

std::string KalamCommand(const FileNameField& name) { return "KALAM " + name.str(); }

std::string ChooseCommand() {
  return FixedText<80>("choose /LTINDFHOX(*.EXE *.COM *.BAK *.BAT *.HLP ADISCTRL *.TXT *.DOC)").str();
}

}  // namespace verscan
