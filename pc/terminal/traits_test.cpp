/*
 * Pins down how traitsFor turns an environment into traits: a table of accepted terminals with the
 * traits expected of each, then the inputs it must refuse. Each call gets a hand-built
 * TerminalEnvironment, so the variables of the shell running the tests play no part. Refusals are
 * checked by their message as well as by the false result.
 */
#include "traits.h"

#include <gtest/gtest.h>

namespace pc::detail {
namespace {

TEST(TerminalTraits, FromTheEnvironment) {
  struct Case {
    TerminalEnvironment env;
    bool colour;
    bool mouse;
    uint8_t mode;
    TerminalFlavour flavour;
  };
  // The fourth member of env is left out and so is false: these names must be accepted without
  // help from terminfo. Lack of colour outranks PC_VIDEO, so NO_COLOR with bw gives mode 7, not 2.
  // With colour present, mono and bw change only the mode and hasColour stays true.
  const Case cases[] = {
      {{"xterm-256color", false, ""}, true, true, 3, TerminalFlavour::kXterm},
      {{"xterm", false, ""}, true, true, 3, TerminalFlavour::kXterm},
      {{"tmux-256color", false, ""}, true, true, 3, TerminalFlavour::kXterm},
      {{"rxvt-unicode", false, ""}, true, true, 3, TerminalFlavour::kRxvt},
      {{"linux", false, ""}, true, false, 3, TerminalFlavour::kLinux},
      {{"vt100", false, ""}, false, false, 7, TerminalFlavour::kXterm},
      {{"xterm-mono", false, ""}, false, true, 7, TerminalFlavour::kXterm},
      {{"xterm-256color", true, ""}, false, true, 7, TerminalFlavour::kXterm},   // NO_COLOR
      {{"xterm-256color", false, "mono"}, true, true, 7, TerminalFlavour::kXterm},
      {{"xterm-256color", false, "bw"}, true, true, 2, TerminalFlavour::kXterm},
      {{"xterm-256color", true, "bw"}, false, true, 7, TerminalFlavour::kXterm},
      {{"linux", false, "colour"}, true, false, 3, TerminalFlavour::kLinux},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.env.term) + " " + std::string(c.env.pcVideo) + (c.env.noColour ? " NO_COLOR" : ""));
    TerminalTraits traits;
    std::string error;
    // ASSERT, because the traits compared below mean nothing after a refusal.
    ASSERT_TRUE(traitsFor(c.env, traits, &error));
    EXPECT_EQ(traits.hasColour, c.colour);
    EXPECT_EQ(traits.mouse, c.mouse);
    EXPECT_EQ(traits.videoMode, c.mode);
    EXPECT_EQ(traits.flavour, c.flavour);
  }
  TerminalTraits traits;
  std::string error;
  EXPECT_FALSE(traitsFor({"xterm", false, "purple"}, traits, &error));
  EXPECT_NE(error.find("PC_VIDEO"), std::string::npos);
  // Terminfo knows a terminal our list does not.
  EXPECT_TRUE(traitsFor({"mlterm", false, "", true}, traits, &error));
}

TEST(TerminalTraits, NoFullScreenWithoutAKnownTerminal) {
  for (std::string_view term : {"", "dumb", "teletype-33"}) {
    SCOPED_TRACE(term);
    TerminalTraits traits;
    std::string error;
    EXPECT_FALSE(traitsFor({term, false, ""}, traits, &error));
    EXPECT_NE(error.find("full-screen terminal"), std::string::npos);
    // The message has to stay on one line.
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  // A dumb terminal stays dumb even where terminfo has an entry for it.
  TerminalTraits traits;
  std::string error;
  EXPECT_FALSE(traitsFor({"dumb", false, "", true}, traits, &error));
}

}  // namespace
}  // namespace pc::detail
