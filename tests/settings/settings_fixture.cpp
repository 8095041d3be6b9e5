// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/settings/settings_fixture.h"

#include "shell/settings.h"
#include "tests/support/failing_heap.h"

namespace dovrel {

// These helpers build stored values byte by byte and play a run's start and end on the file in
// memory. That file is what passes from one run to the next: Restart makes the store read it
// again, and Load, Store and Stored each go through it.
Bytes NumberBytes(uint32_t number) {
  return {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number >> 16),
          static_cast<uint8_t>(number >> 24)};
}

// Each UTF-16 unit goes low byte first, so U+05D0 becomes D0 05 and a surrogate pair takes four
// bytes.
Bytes TextBytes(const std::u16string& text) {
  Bytes bytes;
  for (char16_t u : text) {
    bytes.push_back(static_cast<uint8_t>(u));
    bytes.push_back(static_cast<uint8_t>(u >> 8));
  }
  bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

std::string SettingsText(const std::vector<std::string>& lines) {
  std::string text = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)]\n";
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

void SettingsTest::SetUp() { app_.settings = &store_; }

void SettingsTest::TearDown() {
  // Refusal of allocations is lifted first, or one left on by a test would also hit the save
  // below.
  RefuseNewAfter(-1);
  SaveSettingsAndQuit(app_, host_);
}

void SettingsTest::Load() {
  installed_.Restart();
  LoadFrom(store_);
}

void SettingsTest::LoadFrom(SettingsStore& store) {
  app_ = AppState{};
  // The fresh state has lost its store, so it is set again before LoadSettings needs it.
  app_.settings = &store;
  LoadSettings(app_);
}

int SettingsTest::Save() {
  int before = file_.replaces;
  SaveSettingsAndQuit(app_, host_);
  return file_.replaces - before;
}

// What the store holds goes to the file first, as every save of a run writes it whole.
void SettingsTest::Store(const char16_t* name, uint32_t type, const Bytes& bytes) {
  std::string reason;
  EXPECT_EQ(store_.Save(&reason), SettingsSaved::kSaved) << reason;
  PutInFile(file_, kSettingsKey, RegistryValue{name, type, bytes});
  installed_.Restart();
}

std::optional<Bytes> SettingsTest::Stored(const char16_t* name, uint32_t* type) {
  installed_.Restart();
  std::optional<RegistryValue> value = ValueInFile(file_, kSettingsKey, name);
  if (!value) return std::nullopt;
  if (type) *type = value->type;
  return value->data;
}

}  // namespace dovrel
