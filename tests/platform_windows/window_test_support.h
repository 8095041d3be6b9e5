#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_record.h"

// Procedures that note every message and then do what the test asks.
struct Noted {
  Window* window;
  uint32_t message;
  uintptr_t first;
  intptr_t second;
};

using Script = std::function<intptr_t(Window*, uint32_t, uintptr_t, intptr_t)>;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A visible top-level window of the noting class.
  Window* MakeWindow(uint32_t style = kStyleVisible, int width = 300, int height = 200);
  // Messages of one number, in order.
  std::vector<Noted> Of(uint32_t message) const;

  std::vector<Window*> made_;
};

extern std::vector<Noted> g_noted;
// Runs after the note; its result is the procedure's. None: the default
// procedure for windows, 0 for dialogs.
extern Script g_windowScript;
extern Script g_dialogScript;

intptr_t NotingWindowProcedure(Window* w, uint32_t message, uintptr_t first, intptr_t second);
intptr_t NotingDialogProcedure(Window* w, uint32_t message, uintptr_t first, intptr_t second);

constexpr char16_t kTestClass[] = u"Noting Window";
