/*
 * Builds small install trees in a scratch directory and asks an Installation about them. The
 * object is made anew for each question, from the same two paths, so a test can add texts between
 * questions.
 */
#include "installation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "pc/testing/files.h"

namespace launcher {
namespace {

class Texts : public ::testing::Test {
 protected:
  void addText(const std::string& name, const std::string& title) {
    std::filesystem::create_directories(scratch_.file("share/" + name));
    if (!title.empty()) scratch_.write("share/" + name + "/title", title + "\n");
  }
  Installation installation() const { return Installation(scratch_.file("libexec"), scratch_.file("share")); }

  pc::testing::ScratchDirectory scratch_;
};

TEST_F(Texts, AreListedByNameWithTheirTitles) {
  addText("web", "World English Bible");
  addText("kjv", "King James Version");
  addText("plain", "");  // no title: its name stands in
  auto texts = installation().texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].name, "kjv");
  EXPECT_EQ(texts[0].title, "King James Version");
  EXPECT_EQ(texts[0].dataDir, scratch_.file("share/kjv"));
  EXPECT_EQ(texts[1].title, "plain");
  EXPECT_EQ(texts[2].title, "World English Bible");
}

TEST_F(Texts, DefaultToTheKingJamesVersionElseTheFirstInstalled) {
  // No text has been added yet, so there is no default to give.
  EXPECT_FALSE(installation().defaultText());
  addText("web", "World English Bible");
  addText("rv1909", "Reina-Valera 1909");
  // "rv1909" sorts before "web" although it was added after it, so the order of installing does
  // not matter.
  EXPECT_EQ(installation().defaultText()->name, "rv1909");
  addText("kjv", "King James Version");
  EXPECT_EQ(installation().defaultText()->name, "kjv");
}

TEST_F(Texts, NamesThatAreNoTextDirectoryAreNotTexts) {
  addText("kjv", "King James Version");
  scratch_.write("share/README", "a file, not a text");
  std::filesystem::create_directories(scratch_.file("share/.hidden"));
  // "../share/kjv" and "kjv/" would reach a real directory, but the slash rules them out; README
  // fails because it is a file.
  for (const char* name : {"", ".", "..", "../share/kjv", "kjv/", ".hidden", "README", "missing"}) {
    EXPECT_FALSE(installation().text(name)) << name;
  }
  EXPECT_EQ(installation().texts().size(), 1u);
}

}  // namespace
}  // namespace launcher
