// Any bytes as a store: the checks must refuse what decoding or drawing
// could not handle, and whatever passes must decode and draw in bounds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lectern/store/line_decoder.h"
#include "lectern/store/sections.h"
#include "lectern/view/line_renderer.h"
#include "pc/testing/script_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static pc::testing::ScriptRun machine("");
  std::string problem;
  auto store = lectern::ManuscriptStore::FromBytes(std::vector<uint8_t>(data, data + size), &problem);
  if (!store) return 0;
  for (int n = 1; n <= store->lineCount() + 1; ++n) {
    if (lectern::DecodeLine(*store, n, true).size() > 255) __builtin_trap();
    lectern::DecodeLine(*store, n, false);
    for (int offset : {0, 1, 7, 193}) lectern::RenderLine(*store, n, 2, offset, {0x07, 0x0E});
    if (store->sectionCount() > 0) lectern::SectionRange(*store, n);
  }
  return 0;
}
