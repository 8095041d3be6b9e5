// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

namespace dovrel {

// Resources of the program file, found by type and number. The built-in set is
// generated from resources/ and linked into each executable; tests may put
// their own set in its place.

enum ResourceType : uint16_t {
  kResourceBitmap = 2,
  kResourceIcon = 3,  // one size of an icon, numbered by its size in pixels
  kResourceRawData = 10,
  kResourceIconGroup = 14,  // the sizes of its icons, as decimal text
};

// A bitmap drawn again for a finer screen, `percent` device pixels to a
// hundred logical ones: bitmap 114 at 150 percent is 15114 (bitmaps are
// numbered below 1000).
constexpr uint16_t ScaledBitmapId(uint16_t id, int percent) { return static_cast<uint16_t>(percent * 100 + id); }

struct ResourceEntry {
  uint16_t type;
  uint16_t id;
  const unsigned char* bytes;
  uint32_t size;
};

struct ResourceTable {
  const ResourceEntry* entries;
  size_t count;
};

// Makes `table` the program's resources and returns the set in force before.
// The table must outlive its use. None means no resources at all.
const ResourceTable* SetResourceTable(const ResourceTable* table);

// The entry of that type and number, or none.
const ResourceEntry* FindResource(uint16_t type, uint16_t id);

}  // namespace dovrel
