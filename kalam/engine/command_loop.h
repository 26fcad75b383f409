#pragma once
// The command loop: runs commands until an exit key or EndEdit throws
// RunEnded; an abandoned command comes back here.

namespace kalam {

struct EditorWorkArea;

[[noreturn]] void RunCommandLoop(EditorWorkArea& state);

}  // namespace kalam
