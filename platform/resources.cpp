// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resources.h"

namespace dovrel {

namespace {
// Keeps one borrowed table for the whole program and searches it in order. Returning the previous
// table lets a caller put it back.
const ResourceTable* g_table = nullptr;
}

const ResourceTable* SetResourceTable(const ResourceTable* table) {
  const ResourceTable* previous = g_table;
  g_table = table;
  return previous;
}

const ResourceEntry* FindResource(uint16_t type, uint16_t id) {
  if (!g_table) return nullptr;
  // The first match wins if entries repeat.
  for (size_t i = 0; i < g_table->count; ++i) {
    const ResourceEntry& e = g_table->entries[i];
    if (e.type == type && e.id == id) return &e;
  }
  return nullptr;
}

}  // namespace dovrel
