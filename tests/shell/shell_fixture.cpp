// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/shell_fixture.h"

#include "calendar/schedule.h"
#include "platform/registry.h"
#include "tests/support/fixed_local_date.h"
#include "tests/support/test_surface.h"
#include "resources/builtin_resources.h"
#include "shell/settings_access.h"
#include "shell/startup.h"
#include "store/packed_text.h"
#include "tests/support/memory_settings_file.h"

namespace {

constexpr LocalDate kPinnedDate{2026, 12, 18};
MemorySettingsFile g_settingsFile;

void StoreValue(const char16_t* keyPath, const char16_t* name, uint32_t type, const std::vector<uint8_t>& bytes) {
  RegistryKey* key = nullptr;
  ASSERT_EQ(CreateRegistryKey(keyPath, &key), kRegistryOk);
  EXPECT_EQ(SetRegistryValue(key, name, type, bytes.data(), static_cast<uint32_t>(bytes.size())), kRegistryOk);
  CloseRegistryKey(key);
}

}  // namespace

ResourcesWithout::ResourcesWithout(std::vector<uint16_t> lessons) {
  const ResourceTable* all = BuiltInResources();
  for (size_t i = 0; i < all->count; ++i) {
    const ResourceEntry& e = all->entries[i];
    bool dropped = false;
    for (uint16_t n : lessons) dropped |= e.type == kResourceRawData && e.id == n + kResourceIdOffset;
    if (!dropped) entries_.push_back(e);
  }
  table_ = ResourceTable{entries_.data(), entries_.size()};
}

std::vector<uint8_t> NumberBytes(uint32_t number) {
  return {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number >> 16),
          static_cast<uint8_t>(number >> 24)};
}

void StoreNumber(const char16_t* name, uint32_t number) {
  StoreValue(kSettingsKey, name, kRegistryNumber, NumberBytes(number));
}

void StoreSharedOption(const char16_t* name, uint32_t number) {
  StoreValue(kSharedOptionsKey, name, kRegistryNumber, NumberBytes(number));
}

std::optional<StoredValue> Stored(const char16_t* name) {
  RegistryKey* key = nullptr;
  if (OpenRegistryKeyToRead(kSettingsKey, &key) != kRegistryOk) return std::nullopt;
  StoredValue value{};
  uint32_t size = 0;
  std::optional<StoredValue> result;
  if (QueryRegistryValue(key, name, &value.type, nullptr, &size) == kRegistryOk) {
    value.bytes.resize(size);
    if (QueryRegistryValue(key, name, &value.type, value.bytes.data(), &size) == kRegistryOk) result = value;
  }
  CloseRegistryKey(key);
  return result;
}

uint16_t LongestLesson() {
  uint16_t longest = 1;
  uint32_t size = 0;
  for (uint16_t n = 1; n <= kLessonCount; ++n) {
    const ResourceEntry* e = FindResource(kResourceRawData, n + kResourceIdOffset);
    if (e && e->size > size) {
      size = e->size;
      longest = n;
    }
  }
  return longest;
}

void ShellTest::ForgetSettings() {
  Close();
  g_settingsFile = MemorySettingsFile{};
  SetSettingsFile(&g_settingsFile);
  // The page without margins or a column, whose rows these tests count;
  // the tests of the page frame choose their own.
  if (!plainPage_) return;
  StoreNumber(u"PageMargin", 0);
  StoreNumber(u"ColumnWidth", 0);
}

uint16_t TodaysLesson() {
  AppState state;
  SetDefaultAppState(state);
  ChooseLesson(state, 0, 1);
  return state.currentLesson;
}

void ShellTest::SetUp() {
  previousResources_ = SetResourceTable(BuiltInResources());
  ForgetSettings();
  PinLocalDate(kPinnedDate);
  surface_ = CreateTestSurface();
  host_ = std::make_unique<FakeHost>(surface_);
}

void ShellTest::TearDown() {
  Close();
  host_.reset();
  DestroyTestSurface(surface_);
  SetResourceTable(previousResources_);
  ForgetSettings();
}

void ShellTest::Open(StartOn startOn) {
  if (open_) Close();
  *host_ = FakeHost(surface_);
  BeginStartup(app_, startOn);
  LoadStartupSettings(app_);
  OnCreate(app_, *host_, width_, height_);
  OnSize(app_, *host_, width_, height_);
  OnPaint(app_);
  open_ = true;
}

void ShellTest::OpenOn(uint16_t lesson) {
  StoreNumber(u"Lesson", lesson);
  StoreNumber(u"Flags", kDefaultFlags | kFlagChosenByHand);
  Open();
  ASSERT_EQ(app_.currentLesson, lesson);
}

int ShellTest::Close() {
  if (!open_) return -1;
  open_ = false;
  size_t before = host_->quitCodes.size();
  OnDestroy(app_, *host_);
  return host_->quitCodes.size() > before ? host_->quitCodes.back() : -1;
}
