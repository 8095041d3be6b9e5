// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry_format.h"
#include "platform/settings_store.h"
#include "state/app_state.h"
#include "tests/support/fake_host.h"
#include "tests/support/memory_settings_file.h"

namespace dovrel {

using Bytes = std::vector<uint8_t>;

Bytes NumberBytes(uint32_t number);
Bytes TextBytes(const std::u16string& text);  // with its closing NUL

// The settings key's section with these value lines, as a settings file holds it.
std::string SettingsText(const std::vector<std::string>& lines);

// The load and save of a run on a settings file in memory and a fake host.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Start of a run: the store reads the file again, the state is cleared and loaded.
  void Load();
  // The same over another store.
  void LoadFrom(SettingsStore& store);
  // End of a run; the number of replaces it made.
  int Save();
  // Puts a value into the store as a run before this one left it.
  void Store(const char16_t* name, uint32_t type, const Bytes& bytes);
  void StoreNumber(const char16_t* name, uint32_t number) { Store(name, kRegistryNumber, NumberBytes(number)); }
  // A value of the settings key as the file holds it, read by a later run.
  std::optional<Bytes> Stored(const char16_t* name, uint32_t* type = nullptr);

  InstalledMemoryFile installed_;
  MemorySettingsFile& file_ = installed_.file;
  SettingsStore& store_ = installed_.store;
  AppState app_;
  FakeHost host_{nullptr};
};

}  // namespace dovrel
