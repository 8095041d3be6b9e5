// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace dovrel {

// The settings file's text: the registry editor's export layout.
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Vendor\Product]
//   "Name"="text"
//   "Count"=dword:0000000d
//   "Block"=hex:0c,00,03,00
//
// Values that the plain forms cannot carry exactly (a text without its final
// 0, a number of other than 4 bytes, other types) are written as hex(TYPE):
// bytes, so every value reads back as it was stored.

// The value types the plain forms carry, by their numbers in the file.
enum RegistryType : uint32_t {
  kRegistryText = 1,    // UTF-16 units and a terminating 0
  kRegistryBytes = 3,
  kRegistryNumber = 4,  // 4 bytes, low byte first
};

struct RegistryValue {
  std::u16string name;  // empty: the key's default value, written @
  uint32_t type;        // a RegistryType, or any other number the file holds
  std::vector<uint8_t> data;
};

struct RegistryKeyData {
  std::u16string path;  // below the current user's root
  std::vector<RegistryValue> values;
};

struct RegistryData {
  std::vector<RegistryKeyData> keys;
};

struct SkippedLine {
  int line;  // 1-based
  std::string reason;
};

// false with a reason when the text is no such file at all (its header is
// missing). Otherwise every line that cannot be read is skipped and listed
// and the rest is kept: sections as they stand, duplicates included. A value
// may be followed by a comment.
bool ParseRegistryText(const std::string& text, RegistryData* data, std::vector<SkippedLine>* skipped,
                       std::string* reason);
std::string FormatRegistryText(const RegistryData& data);

}  // namespace dovrel
