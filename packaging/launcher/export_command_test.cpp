/*
 * Checks the conversion alone, on byte strings in memory: line ends, accented letters, box
 * characters, tabs and the Ctrl-Z cut.
 */
#include "export_command.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

TEST(ExportCommand, Utf8CopyOfDosText) {
  struct {
    const char* dos;
    const char* copy;
  } cases[] = {
      {"one\r\ntwo\r\n", "one\ntwo\n"},
      {"lone\rend\n", "lone\nend\n"},
      {"coraz\xA2n Se\xA4or \x90l\r\n", "coraz\xC3\xB3n Se\xC3\xB1or \xC3\x89l\n"},
      {"\xC9\xCD\xBB\ta", "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97\ta"},  // box corners stay box corners
      {"kept\r\n\x1A" "after the end", "kept\n"},
  };
  // The DOS text is added to a failure's message to tell which row broke.
  for (const auto& c : cases) EXPECT_EQ(Utf8Copy(c.dos), c.copy) << c.dos;
}

}  // namespace
}  // namespace launcher
