#pragma once
// Every program built on this machine layer carries this marker, so a parent
// can tell that a child will attach to the shared machine.

namespace pc::detail {
extern const char kMachineMarker[];
}
