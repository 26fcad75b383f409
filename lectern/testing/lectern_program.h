#pragma once
// Runs of the built LECTERN without a terminal, in a scratch directory that
// holds its key script and its snapshots.

#include <string>
#include <utility>
#include <vector>

#include "pc/testing/script_run.h"
#include "pc/testing/program_runs.h"

namespace lectern::testing {

// settings (name, value) change the environment further.
pc::testing::ProgramOutcome RunBuiltLectern(const pc::testing::ScratchDirectory& dir, const std::string& keys,
                                            const std::vector<std::string>& arguments = {},
                                            std::vector<std::pair<std::string, std::string>> settings = {});
std::vector<pc::testing::Snapshot> LecternSnapshots(const pc::testing::ScratchDirectory& dir);

}  // namespace lectern::testing
