// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "platform/surface.h"

// The font families found when the font dialog opens, in the order they were
// found, kept in blocks of 25 entries taken from the heap as needed.

constexpr int kFaceNameUnits = 32;
constexpr int kFacePoolBlock = 25;

struct FaceEntry {
  FaceEntry* next;
  char16_t faceName[kFaceNameUnits];  // NUL-terminated
  uint8_t blockStart;  // 1 on the first entry of each block
};

struct FacePool {
  FaceEntry* head;
  FaceEntry* tail;
  FaceEntry* nextFree;
  int freeCount;  // left in the current block
};

// Keeps the family when it draws pointed Hebrew, so that a reader cannot pick
// a face that shows empty boxes. False (stop collecting) when no block can be had.
bool CollectFaceName(FacePool& pool, const FontFamily& family);
// Frees every block and leaves the pool empty.
void ReleaseFacePool(FacePool& pool);
// The first entry of exactly that name; none when there is none.
const FaceEntry* FindFace(const FacePool& pool, const char16_t* face);
