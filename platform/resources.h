#pragma once
#include <cstddef>
#include <cstdint>

// Resources of the program file, found by type and number. The built-in set is
// generated from resources/ and linked into each executable; tests may put
// their own set in its place.

enum ResourceType : uint16_t {
  kResourceBitmap = 2,
  kResourceRawData = 10,
  kResourceIconGroup = 14,
};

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
