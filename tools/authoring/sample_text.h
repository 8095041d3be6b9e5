// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dovrel {

// Made-up lesson text for trying the packer and unpacker on: paragraph
// records (style byte, second byte, text, 0) of pointed words in the internal
// code, drawn from a small vocabulary as real texts repeat their words, with
// blanks and punctuation. The same seed gives the same text.
std::vector<uint8_t> SampleLessonText(uint32_t seed, size_t size);

}  // namespace dovrel
