// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/face_pool.h"

#include <algorithm>

namespace dovrel {

// Gathers usable family names into a pool that later lookups compare whole, case included.
void CollectFaceName(FacePool& pool, const FontFamily& family) {
  if (!family.pointedHebrew) return;
  const std::u16string& face = family.name;
  // Without a NUL, find gives npos, the largest size_t, so another bound wins.
  size_t end = std::min({face.find(u'\0'), face.size(), static_cast<size_t>(kFaceNameUnits - 1)});
  pool.emplace_back(face, 0, end);
}

bool HasFace(const FacePool& pool, const char16_t* face) {
  return std::find(pool.begin(), pool.end(), face) != pool.end();
}

}  // namespace dovrel
