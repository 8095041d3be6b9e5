// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/builtin_resources.h"

#include <vector>

#include "resources/resource_parts.h"

namespace dovrel {

namespace {

std::vector<ResourceEntry> Collect() {
  std::vector<ResourceEntry> all;
  for (const ResourceTable* part : ResourceParts()) all.insert(all.end(), part->entries, part->entries + part->count);
  return all;
}

}  // namespace

// Built on the first call and kept from then on. The table points into the storage of `entries`,
// which must therefore be initialised first and never change afterwards.
const ResourceTable* BuiltInResources() {
  static const std::vector<ResourceEntry> entries = Collect();
  static const ResourceTable table{entries.data(), entries.size()};
  return &table;
}

}  // namespace dovrel
