// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/face_pool.h"

#include "platform/heap.h"

namespace {

bool SameName(const char16_t* a, const char16_t* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

}  // namespace

bool CollectFaceName(FacePool& pool, const FontFamily& family) {
  if (!family.pointedHebrew) return true;
  if (pool.freeCount == 0) {
    auto* block = static_cast<FaceEntry*>(AllocateZeroedBlock(kFacePoolBlock * sizeof(FaceEntry)));
    if (!block) return false;
    block->blockStart = 1;
    pool.nextFree = block;
    pool.freeCount = kFacePoolBlock;
  }
  FaceEntry* entry = pool.nextFree++;
  --pool.freeCount;
  const std::u16string& face = family.name;
  size_t i = 0;
  for (; i < kFaceNameUnits - 1 && i < face.size() && face[i]; ++i) entry->faceName[i] = face[i];
  entry->faceName[i] = 0;
  if (pool.tail)
    pool.tail->next = entry;
  else
    pool.head = entry;
  pool.tail = entry;
  return true;
}

void ReleaseFacePool(FacePool& pool) {
  FaceEntry* block = pool.head;
  while (block) {
    FaceEntry* next = block->next;
    while (next && !next->blockStart) next = next->next;
    ReleaseBlock(block);
    block = next;
  }
  pool = FacePool{};
}

const FaceEntry* FindFace(const FacePool& pool, const char16_t* face) {
  for (const FaceEntry* e = pool.head; e; e = e->next)
    if (SameName(e->faceName, face)) return e;
  return nullptr;
}
