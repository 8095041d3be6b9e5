// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/settings/settings_fixture.h"

#include "platform/heap.h"
#include "shell/settings.h"
#include "shell/settings_access.h"
#include "tests/support/failing_heap.h"

Bytes NumberBytes(uint32_t number) {
  return {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number >> 16),
          static_cast<uint8_t>(number >> 24)};
}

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

void SettingsTest::SetUp() { ClearAppState(g_app); }

void SettingsTest::TearDown() {
  FailAllocationsAfter(-1);
  SaveSettingsAndQuit(g_app, host_);
  SetOutOfMemoryHandler(nullptr, nullptr);
}

void SettingsTest::Load() {
  installed_.Restart();
  ClearAppState(g_app);
  LoadSettings(g_app);
}

int SettingsTest::Save() {
  int before = file_.replaces;
  SaveSettingsAndQuit(g_app, host_);
  return file_.replaces - before;
}

void SettingsTest::Store(const char16_t* name, uint32_t type, const Bytes& bytes) {
  RegistryKey* key = nullptr;
  ASSERT_EQ(CreateRegistryKey(kSettingsKey, &key), kRegistryOk);
  EXPECT_EQ(SetRegistryValue(key, name, type, bytes.data(), static_cast<uint32_t>(bytes.size())), kRegistryOk);
  CloseRegistryKey(key);
  std::string reason;
  EXPECT_EQ(CommitRegistry(&reason), kRegistryOk) << reason;
}

std::optional<Bytes> SettingsTest::Stored(const char16_t* name, uint32_t* type) {
  installed_.Restart();
  RegistryKey* key = nullptr;
  if (OpenRegistryKeyToRead(kSettingsKey, &key) != kRegistryOk) return std::nullopt;
  uint32_t size = 0, ignored = 0;
  std::optional<Bytes> value;
  if (QueryRegistryValue(key, name, type ? type : &ignored, nullptr, &size) == kRegistryOk) {
    value = Bytes(size);
    QueryRegistryValue(key, name, type ? type : &ignored, value->data(), &size);
  }
  CloseRegistryKey(key);
  return value;
}
