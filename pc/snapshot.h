#pragma once
// Snapshots of the screen as text: a header line, one line of 80 characters
// per row (UTF-8), and with attributes one line of 160 hex digits per row.

#include <string>

namespace pc::detail {

// countBeeps: the beeps shown are taken as seen (the next snapshot counts anew).
std::string snapshotText(bool withAttributes, bool countBeeps = true);

}  // namespace pc::detail
