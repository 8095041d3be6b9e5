#include "shell/settings_access.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/heap.h"
#include "platform/registry.h"

namespace {

// A value's type and a block of exactly its bytes (taken with
// AllocateOrAbort, plus room for a closing wide NUL), or none.
uint8_t* ReadValue(const char16_t* keyPath, const char16_t* name, uint32_t* type, uint32_t* length) {
  RegistryKey* key = nullptr;
  if (OpenRegistryKeyToRead(keyPath, &key) != kRegistryOk) return nullptr;
  uint8_t* block = nullptr;
  uint32_t size = 0;
  if (QueryRegistryValue(key, name, type, nullptr, &size) == kRegistryOk) {
    block = static_cast<uint8_t*>(AllocateOrAbort(size + 2));
    if (block && QueryRegistryValue(key, name, type, block, &size) != kRegistryOk) {
      std::free(block);
      block = nullptr;
    }
    if (block) {
      block[size] = block[size + 1] = 0;
      *length = size;
    }
  }
  CloseRegistryKey(key);
  return block;
}

int WriteValue(const char16_t* name, uint32_t type, const void* data, uint32_t size) {
  RegistryKey* key = nullptr;
  if (CreateRegistryKey(kSettingsKey, &key) != kRegistryOk) return 0;
  int ok = SetRegistryValue(key, name, type, data, size) == kRegistryOk;
  CloseRegistryKey(key);
  return ok;
}

// The stored bytes as wide units up to the first NUL or the value's end.
char16_t* BytesAsText(uint8_t* bytes, uint32_t length) {
  uint32_t units = length / 2;
  auto* text = reinterpret_cast<char16_t*>(bytes);
  for (uint32_t i = 0; i < units; ++i) {
    char16_t u = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    std::memcpy(text + i, &u, sizeof u);
    if (!u) return text;
  }
  char16_t zero = 0;
  std::memcpy(text + units, &zero, sizeof zero);
  return text;
}

}  // namespace

int32_t ReadNumberSetting(const char16_t* keyPath, const char16_t* name, int32_t defaultValue) {
  uint32_t type = 0, length = 0;
  uint8_t* bytes = ReadValue(keyPath, name, &type, &length);
  if (!bytes) return defaultValue;
  uint32_t number = 0;
  if (type == kRegistryNumber && length >= 4) {
    number = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  } else {
    for (const char16_t* c = BytesAsText(bytes, length); *c; ++c) number = number * 10 + (*c - 48u);
  }
  std::free(bytes);
  return static_cast<int32_t>(number);
}

int WriteNumberSetting(const char16_t* name, uint32_t number) {
  uint8_t bytes[4] = {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8),
                      static_cast<uint8_t>(number >> 16), static_cast<uint8_t>(number >> 24)};
  return WriteValue(name, kRegistryNumber, bytes, 4);
}

char16_t* ReadTextSetting(const char16_t* name) {
  uint32_t type = 0, length = 0;
  uint8_t* bytes = ReadValue(kSettingsKey, name, &type, &length);
  return bytes ? BytesAsText(bytes, length) : nullptr;
}

int WriteTextSetting(const char16_t* name, const char16_t* text) {
  size_t n = 0;
  while (text[n]) ++n;
  std::u16string_view units(text, n + 1);
  std::string bytes;
  for (char16_t u : units) {
    bytes.push_back(static_cast<char>(u & 0xff));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  return WriteValue(name, kRegistryText, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

uint8_t* ReadByteSetting(const char16_t* name) {
  uint32_t length = 0;
  return ReadByteSettingWithLength(name, &length);
}

uint8_t* ReadByteSettingWithLength(const char16_t* name, uint32_t* length) {
  uint32_t type = 0;
  return ReadValue(kSettingsKey, name, &type, length);
}

int WriteByteSetting(const char16_t* name, const uint8_t* bytes, uint32_t length) {
  return WriteValue(name, kRegistryBytes, bytes, length);
}

int WriteByteTextSetting(const char16_t* name, const uint8_t* bytes) {
  return WriteByteSetting(name, bytes, static_cast<uint32_t>(std::strlen(reinterpret_cast<const char*>(bytes)) + 1));
}
