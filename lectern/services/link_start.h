#pragma once
// X: starting the program of a link line in the text area.

#include "lectern/view/viewer.h"
#include "link_command.h"
#include "program_starter.h"

namespace lectern {

// Lets the reader pick among several link lines, runs the chosen one's
// command and redraws the view.
void StartFromLink(Viewer& viewer, ProgramStarter& starter);

// Gives the screen to the program, runs it, reports a failure and takes
// the screen back.
void RunLinkCommand(Viewer& viewer, ProgramStarter& starter, const LinkCommand& link);

}  // namespace lectern
