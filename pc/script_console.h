#pragma once
// The headless back end: keys come from a script, screens go to snapshots.

#include <memory>
#include <string>

#include "console.h"
#include "script.h"

namespace pc::detail {

struct ScriptSettings {
  Script script;
  std::string scriptText;  // as given to children (PC_KEYS)
  std::string screenFile;  // "" = snapshots are not written
  bool attributes = false;
  bool throwOnEnd = false;  // in-process runs throw instead of exiting
};

std::unique_ptr<Console> makeScriptConsole(ScriptSettings settings);
// From PC_KEYS, PC_SCREEN, PC_ROWS, PC_VIDEO, PC_ATTRS.
std::unique_ptr<Console> makeScriptConsoleFromEnvironment(bool attached, std::string* error);
// An empty script, for code that runs before any machine was started.
std::unique_ptr<Console> makeNullScriptConsole();

void setProgramName(std::string_view name);

}  // namespace pc::detail
