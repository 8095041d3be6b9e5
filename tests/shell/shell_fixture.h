// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "state/app_state.h"
#include "tests/support/fake_host.h"
#include "tests/support/memory_settings_file.h"
#include "view/article_view.h"

namespace dovrel {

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
  std::vector<uint8_t> bytes;
};
std::vector<uint8_t> NumberBytes(uint32_t number);

// Today's lesson for the pinned date of the fixture.
uint16_t TodaysLesson();
// The lesson of the largest packed text, many pages long in any window.
uint16_t LongestLesson();

// The reader's handlers on a fake host with a fixed-metrics surface, the real
// lessons, an empty settings store and a pinned date.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Start-up as the host runs it, up to the painted window: state cleared,
  // shared options, settings loaded, lesson chosen, the window created,
  // sized and painted.
  void Open(StartOn startOn = StartOn::kRememberedLesson);
  // Open on a lesson picked by hand.
  void OpenOn(uint16_t lesson);
  // Ends the run as every way out does; the quit code, or -1 when none.
  int Close();
  // Ends an open run, then empties the settings store.
  void ForgetSettings();

  // A value put into the store as a run before this one left it.
  void StoreNumber(const char16_t* name, uint32_t number);
  void StoreSharedOption(const char16_t* name, uint32_t number);
  // A value of the settings key as the store holds it.
  std::optional<StoredValue> Stored(const char16_t* name);
  SettingsStore& Settings() { return settings_.store; }

  void PressKey(Key key) { OnKey(app_, *host_, key); }
  bool Command(uint16_t command) { return OnCommand(app_, *host_, command); }
  void ScrollBar(ScrollAction action, int thumb = 0) { OnScroll(app_, *host_, action, thumb); }
  void Tap(int x, int y) { OnTap(app_, *host_, x, y); }
  ArticleView& View() { return *app_.articleView; }
  FakeHost& Host() { return *host_; }

  // The text area the host gives the reader.
  int width_ = 240;
  int height_ = 300;
  // Whether a store forgotten holds the page without margins or a column.
  bool plainPage_ = true;
  // Whether the host gives a text surface (the view needs one).
  bool hostHasSurface_ = true;
  InstalledMemoryFile settings_;
  AppState app_;

 private:
  Surface* surface_ = nullptr;
  std::unique_ptr<FakeHost> host_;
  bool open_ = false;
  const ResourceTable* previousResources_ = nullptr;
};

}  // namespace dovrel
