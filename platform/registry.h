#pragma once
#include <cstdint>

// The per-user settings store, in the layout of the handheld's registry: keys
// under the current user's root, named by paths such as
// "Software\Vendor\Product" and compared ignoring case, holding typed values.
// It lives in one human-readable file,
// ${XDG_CONFIG_HOME:-$HOME/.config}/dovrel/registry.reg, which every change
// replaces atomically.

enum RegistryType : uint32_t {
  kRegistryText = 1,    // UTF-16 units and a terminating 0
  kRegistryBytes = 3,
  kRegistryNumber = 4,  // 4 bytes, low byte first
};

// Results.
enum : int {
  kRegistryOk = 0,
  kRegistryMissing = -1,    // no such key or value
  kRegistryTooSmall = -5,   // the buffer is smaller than the value
  kRegistryWriteFailed = -6,
};

struct RegistryKey;

// Opens an existing key to read.
int OpenRegistryKeyToRead(const char16_t* path, RegistryKey** key);
// Opens a key with full access, making it when it does not exist.
int CreateRegistryKey(const char16_t* path, RegistryKey** key);
void CloseRegistryKey(RegistryKey* key);

// Type and size of a value, and its bytes when `data` is given: *size is the
// room in `data` on entry and the value's size on return.
int QueryRegistryValue(RegistryKey* key, const char16_t* name, uint32_t* type, void* data, uint32_t* size);
// Stores the value and writes the file; the key must have full access.
int SetRegistryValue(RegistryKey* key, const char16_t* name, uint32_t type, const void* data, uint32_t size);

// The file in use (for messages and tests).
const char* RegistryFilePath();
