// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/shell_fixture.h"

#include "calendar/schedule.h"
#include "platform/settings_store.h"
#include "tests/support/fixed_local_date.h"
#include "tests/support/test_surface.h"
#include "resources/builtin_resources.h"
#include "shell/startup.h"
#include "store/packed_text.h"

namespace dovrel {

namespace {

// Gives the shell tests an app that runs without a window: a fake host, a test surface, settings
// kept in memory and a fixed date. SetUp builds these, Open runs the startup steps in order on a
// fresh host, and Close ends the app and reports its quit code. Settings outlive Open and Close
// within a test, which lets a test reopen and see what was stored; ForgetSettings wipes them.
constexpr LocalDate kPinnedDate{2026, 12, 18};
}  // namespace

ResourcesWithout::ResourcesWithout(std::vector<uint16_t> lessons) {
  const ResourceTable* all = BuiltInResources();
  for (size_t i = 0; i < all->count; ++i) {
    const ResourceEntry& e = all->entries[i];
    bool dropped = false;
    // Only raw data entries are dropped; an entry of another type with the same id stays.
    for (uint16_t n : lessons) dropped |= e.type == kResourceRawData && e.id == n + kResourceIdOffset;
    if (!dropped) entries_.push_back(e);
  }
  // The table points into entries_, so it is made after the last push_back, which could still move
  // them.
  table_ = ResourceTable{entries_.data(), entries_.size()};
}

std::vector<uint8_t> NumberBytes(uint32_t number) {
  // Lowest byte first: 258 gives 2, 1, 0, 0.
  return {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number >> 16),
          static_cast<uint8_t>(number >> 24)};
}

void ShellTest::StoreNumber(const char16_t* name, uint32_t number) { Settings().SetNumber(name, number); }

// Shared options are another key's, which the reader only reads: they go
// into the file, after what the store holds.
void ShellTest::StoreSharedOption(const char16_t* name, uint32_t number) {
  std::string reason;
  // What the store holds is saved first, because the restart makes it begin again from the file.
  EXPECT_EQ(Settings().Save(&reason), SettingsSaved::kSaved) << reason;
  PutInFile(settings_.file, kSharedOptionsKey, RegistryValue{name, kRegistryNumber, NumberBytes(number)});
  settings_.Restart();
}

std::optional<StoredValue> ShellTest::Stored(const char16_t* name) {
  std::optional<std::vector<uint8_t>> bytes = Settings().Bytes(name);
  if (!bytes) return std::nullopt;
  return StoredValue{*bytes};
}

uint16_t LongestLesson() {
  uint16_t longest = 1;
  uint32_t size = 0;
  for (uint16_t n = 1; n <= kLessonCount; ++n) {
    const ResourceEntry* e = FindResource(kResourceRawData, n + kResourceIdOffset);
    // Only a strictly larger size wins, so of equally long lessons the lowest number is returned;
    // a lesson without a resource is passed over.
    if (e && e->size > size) {
      size = e->size;
      longest = n;
    }
  }
  return longest;
}

void ShellTest::ForgetSettings() {
  // Closing can store settings, so it has to come before the file is emptied.
  Close();
  settings_.file = MemorySettingsFile{};
  settings_.Restart();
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
  // The host was given the surface, so it goes first and the surface after it. The app is closed
  // before both.
  host_.reset();
  DestroyTestSurface(surface_);
  SetResourceTable(previousResources_);
  ForgetSettings();
}

void ShellTest::Open(StartOn startOn) {
  if (open_) Close();
  *host_ = FakeHost(hostHasSurface_ ? surface_ : nullptr);
  app_ = BeginStartup(Settings(), startOn);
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
  // A failed ASSERT leaves only this function; the calling test runs on, already marked as failed.
  ASSERT_EQ(app_.currentLesson, lesson);
}

int ShellTest::Close() {
  if (!open_) return -1;
  open_ = false;
  // Older quit codes may still be on the host, so only one added by OnDestroy counts; with none
  // added the result is -1, as for an app that was not open.
  size_t before = host_->quitCodes.size();
  OnDestroy(app_, *host_);
  return host_->quitCodes.size() > before ? host_->quitCodes.back() : -1;
}

}  // namespace dovrel
