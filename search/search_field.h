// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dovrel {

// The search field shows the search string as a Hebrew text field does: in
// reading order, letters as the font base places them. Converting back gives
// the stored order the matcher expects, so the unchanged field gives the
// search string it came from.

constexpr int kSearchFieldLimit = 33;
// A search string in the internal code, NUL-terminated.
using SearchString = std::array<uint8_t, kSearchFieldLimit + 1>;

std::u16string SearchFieldText(const uint8_t* searchString, int fontBase);

// Letters of the font base and Unicode Hebrew letters, precomposed letters
// and vowel points go to their codes, a letter with the point after it to
// their pair's code where they have one; maqaf, geresh and gershayim become
// "-", "'" and '"' as in the lessons; other Hebrew marks are dropped (the
// search does not look at them); a run of blanks keeps one; anything else
// keeps its low byte. At most 33 codes and a 0 go into `out`.
void StoreSearchField(std::u16string_view field, int fontBase, uint8_t out[kSearchFieldLimit + 1]);

}  // namespace dovrel
