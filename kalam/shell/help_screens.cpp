/*
 * Runs the help from F1 to the return to the editor. ShowHelp saves the editor screen, lets
 * HelpMenu pick a topic, calls that topic's page and then restores the screen and frees the slot.
 * The menu is set up through screenkit's shared Pick settings and answers through the shared
 * PickResult.
 */
#include "help_screens.h"

#include <string>
#include <vector>

#include "screenkit/cursor.h"
#include "screenkit/key_codes.h"
#include "screenkit/pick_list.h"
#include "screenkit/saved_screens.h"
#include "screenkit/screen_write.h"
#include "screenkit/text_fields.h"
#include "shell_bars.h"

namespace kalam {

namespace {

constexpr uint8_t kTopicSize = 35;

const std::vector<std::string> kTopics = {"General Information", "Using Editor Commands",
                                          "Batch File Command Summary"};

}  // namespace

int HelpMenu(const EditorPalette& p) {
  // Pick is global, so each setting the menu relies on is written before PickList runs.
  screenkit::Pick.frameFore = p.PromptFore;
  screenkit::Pick.frameBack = p.BarBack;
  screenkit::Pick.entryFore = p.BarText;
  screenkit::Pick.entryBack = p.BarBack;
  screenkit::Pick.highlightFore = p.HighlightFore;
  screenkit::Pick.highlightBack = p.HighlightBack;
  screenkit::Pick.markingAllowed = false;
  screenkit::PutTextColours(1, kBottomRow, p.PromptFore, p.PromptBack,
                            screenkit::JustifyCentre("Choose a HELP topic or press Esc.", 80, ' '));
  screenkit::PickList(kTopics, kTopicSize);
  // The last key tells leaving from choosing, whatever entry chosen holds.
  uint8_t key = screenkit::PickResult.lastKey;
  if (key == screenkit::code::kEsc || key == screenkit::code::kRightButton) return 0;
  return screenkit::PickResult.chosen;
}

void ShowHelp(const EditorPalette& palette) {
  screenkit::SaveScreenSlot(kEditorScreenSlot);
  screenkit::HideCursor();
  switch (HelpMenu(palette)) {
    case 1: GeneralInformationPage(palette); break;
    case 2: EditingCommandsPage(palette); break;
    case 3: BatchCommandsPage(palette); break;
    // Topic 0: no page, but the restore below still removes the menu.
    default: break;
  }
  screenkit::RestoreScreenSlot(kEditorScreenSlot);
  screenkit::DisposeScreenSlot(kEditorScreenSlot);
}

}  // namespace kalam
