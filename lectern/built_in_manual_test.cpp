// The manual built into LECTERN: it loads, and any keys leave it standing.
#include <gtest/gtest.h>

#include <random>

#include "lectern/manual_loader.h"
#include "lectern/store/line_decoder.h"
#include "lectern/view/viewer.h"
#include "pc/testing/script_run.h"

namespace {

// Goes through the whole manual and counts its lines by kind, so that a manual which loads but has
// lost its links or pictures still fails.
TEST(BuiltInManual, LoadsWithSectionsLinksAndAPicture) {
  std::string error;
  auto store = lectern::LoadManual(&error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->title(), "SELAHWORD User's Manual");
  EXPECT_GE(store->sectionCount(), 10);
  EXPECT_EQ(store->outputPermission(), 3);
  int links = 0, pictures = 0, screenOnly = 0, raw = 0;
  // Lines count from 1. Each test adds 0 or 1, and one line may count under several kinds.
  for (int n = 1; n <= store->lineCount(); ++n) {
    links += lectern::IsLinkLine(*store, n);
    pictures += lectern::IsPictureLine(*store, n);
    screenOnly += lectern::IsScreenOnlyLine(*store, n);
    raw += lectern::IsRawLine(*store, n);
  }
  // This count is exact where the others are lower bounds, so a link line added to the manual
  // needs a change here.
  EXPECT_EQ(links, 2);
  EXPECT_GE(pictures, 1);
  EXPECT_GE(screenOnly, 1);
  EXPECT_GE(raw, 1);
}

// Keys without Q, so that the run lasts the whole script.
TEST(BuiltInManual, AnyKeysLeaveTheViewerStanding) {
  // Quoted entries are typed as text, so "the" gives three keystrokes where Up gives one.
  static const char* kKeys[] = {"Up",       "Down",      "PgUp",       "PgDn",      "Home",   "End",   "Left",
                                "Right",    "Tab",       "BackTab",    "Enter",     "Esc",    "Space", "F10",
                                "Alt-C",    "Ctrl-Left", "Ctrl-Right", "Ctrl-PgUp", "Ctrl-PgDn", "Del", "Ins",
                                "Backspace", "\"f\"",    "\"r\"",      "\"i\"",     "\"m\"",  "\"l\"", "\"g\"",
                                "\"x\"",    "\"p\"",     "\"t\"",      "\"the\"",   "\"n\"",  "\"y\"", "Alt-F1"};
  std::string error;
  auto store = lectern::LoadManual(&error);
  ASSERT_TRUE(store) << error;
  // Fixed seeds make a failure repeatable, and the seed is printed with it. The remainder is used
  // instead of a library distribution, whose results may differ between implementations.
  for (unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    std::string script;
    for (int i = 0; i < 1500; ++i) script += std::string(kKeys[random() % std::size(kKeys)]) + " ";
    // Seed 2 runs with 50 in place of 25, and seed 3 with 7 in place of 3, so seed 1 alone uses
    // both usual values.
    pc::testing::ScriptRun run(script, {seed == 2 ? 50 : 25, static_cast<uint8_t>(seed == 3 ? 7 : 3), "LECTERN"});
    lectern::Viewer viewer(*store);
    // True means that the script ran out while the viewer was still waiting for keys; false would
    // mean that it had returned by itself.
    EXPECT_TRUE(run.runToEnd([&] { viewer.run({}); })) << seed;
    EXPECT_LE(viewer.state().offset, 193);
    EXPECT_GE(viewer.state().topIndex, 0);
    // topIndex counts from 0, so it must stay strictly below the line count.
    EXPECT_LT(viewer.state().topIndex, store->lineCount());
  }
}

}  // namespace
