/*
 * Finds a line's section by scanning for the first later start, which relies on the starts rising.
 */
#include "sections.h"

namespace lectern {

int CurrentSection(const ManuscriptStore& store, int t) {
  int sections = store.sectionCount();
  for (int i = 1; i < sections; ++i) {
    if (store.sectionStart(i + 1) > t) return i;
  }
  return sections;
}

LineRange SectionRange(const ManuscriptStore& store, int t) {
  int sections = store.sectionCount();
  if (sections == 0) return {1, store.lineCount()};
  int i = CurrentSection(store, t);
  int last = i < sections ? store.sectionStart(i + 1) - 1 : store.lineCount();
  return {store.sectionStart(i), last};
}

}  // namespace lectern
