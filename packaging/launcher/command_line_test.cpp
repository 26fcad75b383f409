/*
 * Two parameterised gtest tables pin down parseCommandLine without starting a program: lines that
 * parse, with the action, text, operand and command expected, and lines that are refused, with the
 * exact error text. Each row runs as a test of its own, so a new parsing rule is covered by adding
 * a row.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

struct Case {
  std::vector<std::string> arguments;
  Action action;
  std::string text;
  std::string operand;
  std::vector<std::string> command;
};

class CommandLineCase : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCase, IsUnderstood) {
  const Case& c = GetParam();
  auto parsed = parseCommandLine(c.arguments);
  // ASSERT ends the row here when parsing failed, so the fields below are compared only for an
  // accepted line.
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.request.action, c.action);
  EXPECT_EQ(parsed.request.text, c.text);
  EXPECT_EQ(parsed.request.operand, c.operand);
  EXPECT_EQ(parsed.request.command, c.command);
}

// The last row shows where the launcher's own options stop: the "--text web" before show sets the
// text, while the "--text kjv" after it stays in the command's words. "--manual --text web" leaves
// the operand empty, because the optional number is not taken from a following option.
INSTANTIATE_TEST_SUITE_P(
    Launcher, CommandLineCase,
    ::testing::Values(
        Case{{}, Action::kSearch, "", "", {}}, Case{{"--text", "web"}, Action::kSearch, "web", "", {}},
        Case{{"--text=web"}, Action::kSearch, "web", "", {}},
        Case{{"--edit", "LOVE-001.TXS"}, Action::kEdit, "", "LOVE-001.TXS", {}},
        Case{{"--edit=-odd name"}, Action::kEdit, "", "-odd name", {}},
        Case{{"--view", "43-JOHN.TXT", "--text", "web"}, Action::kView, "web", "43-JOHN.TXT", {}},
        Case{{"--manual"}, Action::kManual, "", "", {}}, Case{{"--manual", "4"}, Action::kManual, "", "4", {}},
        Case{{"--manual=4"}, Action::kManual, "", "4", {}},
        Case{{"--manual", "--text", "web"}, Action::kManual, "web", "", {}},
        Case{{"--list"}, Action::kList, "", "", {}}, Case{{"--version"}, Action::kVersion, "", "", {}},
        // --help wins over everything, even a mistake elsewhere on the line.
        Case{{"--edit", "x", "--help"}, Action::kHelp, "", "", {}}, Case{{"-h"}, Action::kHelp, "", "", {}},
        Case{{"--text", "web", "show", "--text", "kjv", "John 3:16"},
             Action::kCommand,
             "web",
             "",
             {"show", "--text", "kjv", "John 3:16"}}));

struct Mistake {
  std::vector<std::string> arguments;
  std::string error;
};

class CommandLineMistake : public ::testing::TestWithParam<Mistake> {};

TEST_P(CommandLineMistake, IsNamed) {
  EXPECT_EQ(parseCommandLine(GetParam().arguments).error, GetParam().error);
}

// An empty value counts as a missing one, so "--text=" and "--edit" followed by "" give the same
// message as no value. In the last row a command word clashes with --list just as a second option
// would.
INSTANTIATE_TEST_SUITE_P(
    Launcher, CommandLineMistake,
    ::testing::Values(Mistake{{"--bogus"}, "unknown option: --bogus"}, Mistake{{"--text"}, "--text needs a value"},
                      Mistake{{"--text="}, "--text needs a value"}, Mistake{{"--edit"}, "--edit needs a value"},
                      Mistake{{"--edit", ""}, "--edit needs a value"}, Mistake{{"--list=x"}, "--list takes no value"},
                      Mistake{{"--edit", "a", "--view", "b"},
                              "only one of --edit, --view, --manual, --list, --version or a command at a time"},
                      Mistake{{"--list", "show"},
                              "only one of --edit, --view, --manual, --list, --version or a command at a time"}));

}  // namespace
}  // namespace launcher
