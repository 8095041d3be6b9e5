#include "tests/shell/shell_fixture.h"

#include <cstdio>

#include "calendar/schedule.h"
#include "platform/heap.h"
#include "tests/support/fixed_local_date.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/registry.h"
#include "resources/builtin_resources.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/settings_access.h"
#include "shell/startup_state.h"
#include "store/packed_text.h"

namespace {

constexpr LocalDate kPinnedDate{2026, 12, 18};
constexpr intptr_t kNoQuit = -424242;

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

void StoreValue(const char16_t* name, uint32_t type, const std::vector<uint8_t>& bytes) {
  RegistryKey* key = nullptr;
  ASSERT_EQ(CreateRegistryKey(kSettingsKey, &key), kRegistryOk);
  EXPECT_EQ(SetRegistryValue(key, name, type, bytes.data(), static_cast<uint32_t>(bytes.size())), kRegistryOk);
  CloseRegistryKey(key);
}

std::vector<uint8_t> NumberBytes(uint32_t number) {
  return {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number >> 16),
          static_cast<uint8_t>(number >> 24)};
}

void StoreNumber(const char16_t* name, uint32_t number) { StoreValue(name, kRegistryNumber, NumberBytes(number)); }

void StoreText(const char16_t* name, const std::u16string& text) {
  std::vector<uint8_t> bytes;
  for (char16_t u : text + u'\0') {
    bytes.push_back(static_cast<uint8_t>(u));
    bytes.push_back(static_cast<uint8_t>(u >> 8));
  }
  StoreValue(name, kRegistryText, bytes);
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

void ForgetSettings() { std::remove(RegistryFilePath()); }

uint16_t TodaysLesson() {
  AppState state;
  SetDefaultAppState(state);
  ChooseLesson(state, 0, 1);
  return state.currentLesson;
}

int TakeQuitCode() {
  PostQuit(static_cast<int>(kNoQuit));
  Message m{};
  int code = -1;
  for (int i = 0; i < 10000; ++i) {
    if (GetNextMessage(&m) == 0) {
      if (static_cast<intptr_t>(static_cast<int>(m.first)) != kNoQuit) code = static_cast<int>(m.first);
      break;
    }
  }
  ClearMessageQueue();
  return code;
}

void ShellTest::SetUp() {
  previousResources_ = SetResourceTable(BuiltInResources());
  ForgetSettings();
  PinLocalDate(kPinnedDate);
  FailAllocationsAfter(-1);
  ClearMessageQueue();
  StartRecordingMessageBoxes();
}

void ShellTest::TearDown() {
  if (window_ && IsWindowAlive(window_)) Close();
  FailAllocationsAfter(-1);
  StopRecordingMessageBoxes();
  SetResourceTable(previousResources_);
  ClearMessageQueue();
  ForgetSettings();
}

void ShellTest::Open() {
  ClearAppState(g_app);
  g_startup = StartupState{};
  g_app.gutter = gutter_;
  g_app.menuBarAtBottom = menuBarAtBottom_;
  LoadSettings(g_app);
  ChooseLesson(g_app, 0, 0);
  ASSERT_EQ(RegisterWindowClass(kMainWindowName, MainWindowProcedure), 0);
  uint32_t style = kStyleVisible;
  if (g_app.flags & kFlagScrollBarMask) style |= kStyleVerticalScrollBar;
  window_ = CreateTopLevelWindow(kMainWindowName, kMainWindowName, style, kDefaultPlacement, kDefaultPlacement,
                                 kDefaultPlacement, kDefaultPlacement, nullptr);
  ASSERT_NE(window_, nullptr);
  ASSERT_EQ(g_app.mainWindow, window_);
  DispatchPendingMessages();
}

void ShellTest::OpenOn(uint16_t lesson) {
  StoreNumber(u"Lesson", lesson);
  StoreNumber(u"Flags", kDefaultFlags | kFlagChosenByHand);
  Open();
  ASSERT_EQ(g_app.currentLesson, lesson);
}

int ShellTest::Close() {
  ClearMessageQueue();
  DestroyWindow(window_);
  return TakeQuitCode();
}

intptr_t ShellTest::Send(uint32_t message, uintptr_t first, intptr_t second) {
  return SendMessage(window_, message, first, second);
}
