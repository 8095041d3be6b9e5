// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/choice_list.h"

#include <algorithm>

namespace dovrel {

namespace {

// Keeps a list's entries and its selected index in step: clearing empties both, an insertion moves
// the index along with its entry, and a prefix search sets it. Case folding covers A to Z alone,
// for ordering and matching alike; other units compare by value.
char16_t Folded(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool LessIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return Folded(x) < Folded(y); });
}

bool BeginsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char16_t x, char16_t y) { return Folded(x) == Folded(y); });
}

}  // namespace

void ClearChoices(ChoiceList& list) {
  list.entries.clear();
  list.selected.reset();
}

void AddChoice(ChoiceList& list, std::u16string_view text) {
  auto at = list.entries.end();
  // upper_bound puts an entry after its equals, so duplicates stay in order of arrival.
  if (list.sorted)
    at = std::upper_bound(list.entries.begin(), list.entries.end(), text,
                          [](std::u16string_view t, const std::u16string& e) { return LessIgnoringCase(t, e); });
  int index = static_cast<int>(at - list.entries.begin());
  list.entries.emplace(at, text);
  // An entry placed at or above the selected one pushes it down: index 2 becomes 3 after an
  // insertion at 1.
  if (list.selected && *list.selected >= index) ++*list.selected;
}

std::optional<int> SelectChoiceByPrefix(ChoiceList& list, std::u16string_view prefix) {
  // An empty prefix fits the first entry.
  for (size_t i = 0; i < list.entries.size(); ++i)
    if (BeginsWithIgnoringCase(list.entries[i], prefix)) return list.selected = static_cast<int>(i);
  return std::nullopt;
}

const std::u16string* SelectedChoice(const ChoiceList& list) {
  if (!list.selected || *list.selected < 0 || *list.selected >= static_cast<int>(list.entries.size())) return nullptr;
  return &list.entries[*list.selected];
}

}  // namespace dovrel
