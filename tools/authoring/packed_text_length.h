// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

namespace dovrel {

// The unpacked length U that the packed-data resource of lesson `number` (or
// kIndexNumber) declares, 0 when there is no such resource or it is too short
// to say. The buffer LoadPackedText returns holds that many bytes of text.
size_t PackedTextLength(int number);

}  // namespace dovrel
