// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "platform/surface.h"

namespace dovrel {

// The font families found when the font dialog opens, in the order they were
// found. A name keeps at most kFaceNameUnits - 1 units.

constexpr int kFaceNameUnits = 32;

using FacePool = std::vector<std::u16string>;

// Keeps the family's name, cut at the limit or at a NUL, when it draws
// pointed Hebrew, so that a reader cannot pick a face that shows empty boxes.
void CollectFaceName(FacePool& pool, const FontFamily& family);
// Whether a face of exactly that name was kept.
bool HasFace(const FacePool& pool, const char16_t* face);

}  // namespace dovrel
