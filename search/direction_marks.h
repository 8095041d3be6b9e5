// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace dovrel {

// The invisible marks that set the direction of text (U+200E, U+200F, the
// embeddings, overrides and isolates, the Arabic letter mark) and the
// zero-width characters that come with pasted text: none is a letter to
// search for.
bool IsDirectionMark(char16_t unit);
std::u16string WithoutDirectionMarks(std::u16string_view text);

}  // namespace dovrel
