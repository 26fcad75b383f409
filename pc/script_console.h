#pragma once
// The headless back end: keys come from a script, screens go to snapshots.

#include <functional>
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
  // Called when the script is used up; a program run exits with 124 when it
  // returns (in-process test runs throw from it instead).
  std::function<void()> onEnd;
};

std::unique_ptr<Console> makeScriptConsole(ScriptSettings settings);
// From PC_KEYS, PC_SCREEN, PC_ROWS, PC_VIDEO, PC_ATTRS.
std::unique_ptr<Console> makeScriptConsoleFromEnvironment(bool attached, std::string* error);
// An empty script, for code that runs before any machine was started.
std::unique_ptr<Console> makeNullScriptConsole(std::function<void()> onEnd = {});

void setProgramName(std::string_view name);

}  // namespace pc::detail
