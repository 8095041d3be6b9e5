#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/window.h"
#include "state/app_state.h"
#include "view/article_view.h"

// The built-in resources less the packed text of some lessons, for lessons
// that cannot be loaded.
class ResourcesWithout {
 public:
  explicit ResourcesWithout(std::vector<uint16_t> lessons);
  const ResourceTable* Table() const { return &table_; }

 private:
  std::vector<ResourceEntry> entries_;
  ResourceTable table_{};
};

// A value of the settings key as stored.
struct StoredValue {
  uint32_t type;
  std::vector<uint8_t> bytes;
};
void StoreValue(const char16_t* name, uint32_t type, const std::vector<uint8_t>& bytes);
void StoreNumber(const char16_t* name, uint32_t number);
// REG_SZ: the units and their NUL.
void StoreText(const char16_t* name, const std::u16string& text);
std::optional<StoredValue> Stored(const char16_t* name);
std::vector<uint8_t> NumberBytes(uint32_t number);
// Empties the settings store.
void ForgetSettings();

// Today's lesson for the pinned date of the fixture.
uint16_t TodaysLesson();
// The lesson of the largest packed text, many pages long in any window.
uint16_t LongestLesson();

// The reader's main window, made the way start-up makes it, with the real
// lessons, an empty settings store, a pinned date and message boxes recorded.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Start-up up to the shown window: state cleared, settings loaded, lesson
  // chosen, class registered, window created and painted.
  void Open();
  // Open on a lesson picked by hand.
  void OpenOn(uint16_t lesson);
  // Destroys the window, which saves the settings and posts the quit message;
  // returns that message's code, or -1 when none was posted.
  int Close();

  intptr_t Send(uint32_t message, uintptr_t first = 0, intptr_t second = 0);
  intptr_t Key(uint16_t key) { return Send(kMsgKeyDown, key); }
  intptr_t Command(uint16_t command) { return Send(kMsgCommand, command); }
  intptr_t ScrollBar(uint16_t code, int16_t thumb = 0) {
    return Send(kMsgVerticalScroll, MakeParam(code, static_cast<uint16_t>(thumb)));
  }
  intptr_t Tap(int x, int y) {
    return Send(kMsgPenDown, 0, static_cast<intptr_t>(MakeParam(static_cast<uint16_t>(x), static_cast<uint16_t>(y))));
  }
  ArticleView& View() { return *g_app.articleView; }

  Window* window_ = nullptr;
  // Shared options as start-up reads them.
  int32_t gutter_ = 0;
  int32_t menuBarAtBottom_ = 0;

 private:
  const ResourceTable* previousResources_ = nullptr;
};

// The code of the first quit message in the queue, or -1 when there is none;
// the queue is empty afterwards.
int TakeQuitCode();
