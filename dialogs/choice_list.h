// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dovrel {

// A list box's entries and selection, kept by a dialog model and shown by
// its host. A sorted list inserts each entry in order, ignoring case.
struct ChoiceList {
  std::vector<std::u16string> entries;
  std::optional<int> selected;
  bool sorted = false;
};

void ClearChoices(ChoiceList& list);
void AddChoice(ChoiceList& list, std::u16string_view text);
// Selects the first entry from the top that begins with `prefix`, ignoring
// case; without one the selection stays. The index; none without a match.
std::optional<int> SelectChoiceByPrefix(ChoiceList& list, std::u16string_view prefix);
// The selected entry; none without a selection.
const std::u16string* SelectedChoice(const ChoiceList& list);

}  // namespace dovrel
