// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// The per-user settings store, in the layout of the handheld's registry: keys
// under the current user's root, named by paths such as
// "Software\Vendor\Product" and compared ignoring case, holding typed values.
// It is read from the settings file (settings_file.h) at the first access and
// kept in memory; values are read and set there, and CommitRegistry writes
// them all back in one replace of the file.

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
// Sets the value in memory; the key must have full access.
int SetRegistryValue(RegistryKey* key, const char16_t* name, uint32_t type, const void* data, uint32_t size);

// Writes the whole store to the settings file in one replace. kRegistryWriteFailed
// with the reason when it could not be written, or would be too large to be
// read back (kSettingsFileLimit); the file is then as it was.
int CommitRegistry(std::string* reason);
// Forgets the store in memory; the next access reads the file again.
void CloseRegistry();
// The settings file's name, for messages.
std::string RegistryFileName();
