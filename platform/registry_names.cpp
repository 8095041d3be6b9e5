// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry_names.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace dovrel {

namespace {

// Matches names by folding each UTF-16 unit to its small letter, one unit for one, so lengths
// never change. SameName compares two folded names, and the Find functions walk a list with it and
// return the first match or null. Merged uses the same folding for hash keys, so both agree on
// which names are equal.
char16_t Fold(char16_t u) {
  if ((u >= u'A' && u <= u'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return u + 0x20;
  // The units left out here have no partner next to them and stay as they are.
  if (u >= 0x100 && u <= 0x17F && u != 0x130 && u != 0x131 && u != 0x138 && u != 0x149 && u != 0x178 && u != 0x17F) {
    // Capitals are mostly even here, but odd in these two stretches: 0x100 folds to 0x101, 0x139
    // to 0x13A.
    bool oddPairs = (u >= 0x139 && u <= 0x148) || u >= 0x179;
    return oddPairs ? (u % 2 ? u + 1 : u) : (u | 1);
  }
  if ((u >= 0x391 && u <= 0x3AB && u != 0x3A2) || (u >= 0x410 && u <= 0x42F)) return u + 0x20;
  if (u >= 0x400 && u <= 0x40F) return u + 0x50;
  return u;
}

std::u16string Folded(std::u16string_view name) {
  std::u16string key(name);
  for (char16_t& unit : key) unit = Fold(unit);
  return key;
}

template <typename Keys>
auto KeyIn(Keys& keys, std::u16string_view path) -> decltype(&keys[0]) {
  // The pointer returned goes into the vector and is lost when that grows.
  for (auto& k : keys)
    if (SameName(k.path, path)) return &k;
  return nullptr;
}

template <typename Values>
auto ValueIn(Values& values, std::u16string_view name) -> decltype(&values[0]) {
  for (auto& v : values)
    if (SameName(v.name, name)) return &v;
  return nullptr;
}

}  // namespace

bool SameName(std::u16string_view a, std::u16string_view b) { return a.size() == b.size() && Folded(a) == Folded(b); }

RegistryKeyData* FindKey(RegistryData& data, std::u16string_view path) { return KeyIn(data.keys, path); }

const RegistryKeyData* FindKey(const RegistryData& data, std::u16string_view path) {
  return KeyIn(data.keys, path);
}

RegistryValue* FindValue(RegistryKeyData& key, std::u16string_view name) { return ValueIn(key.values, name); }

const RegistryValue* FindValue(const RegistryKeyData& key, std::u16string_view name) {
  return ValueIn(key.values, name);
}

// Looked up by folded name, so that a file of many entries loads in one pass.
RegistryData Merged(RegistryData raw) {
  RegistryData out;
  std::unordered_map<std::u16string, size_t> keyAt;
  // Runs parallel to out.keys. Positions are kept, not pointers, because both vectors grow.
  std::vector<std::unordered_map<std::u16string, size_t>> valueAt;
  for (RegistryKeyData& k : raw.keys) {
    auto [key, newKey] = keyAt.try_emplace(Folded(k.path), out.keys.size());
    if (newKey) {
      out.keys.push_back(RegistryKeyData{k.path, {}});
      valueAt.emplace_back();
    }
    RegistryKeyData& into = out.keys[key->second];
    std::unordered_map<std::u16string, size_t>& names = valueAt[key->second];
    for (RegistryValue& v : k.values) {
      auto [value, newValue] = names.try_emplace(Folded(v.name), into.values.size());
      // A repeated name replaces the whole value, spelling included: "A", "B", "a" become "a",
      // "B". A key keeps its first spelling.
      if (newValue) into.values.push_back(std::move(v));
      else into.values[value->second] = std::move(v);
    }
  }
  return out;
}

}  // namespace dovrel
