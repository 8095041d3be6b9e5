/*
 * Records each message that a test window or dialog gets, then lets the test's script answer it.
 * The records and scripts are globals shared by the procedures and the fixture, so SetUp resets
 * them and TearDown leaves them empty for the next test. MakeWindow collects the windows that
 * TearDown destroys.
 */
#include "tests/platform_windows/window_test_support.h"

std::vector<Noted> g_noted;
Script g_windowScript;
Script g_dialogScript;

intptr_t NotingWindowProcedure(Window* w, uint32_t message, uintptr_t first, intptr_t second) {
  g_noted.push_back({w, message, first, second});
  if (g_windowScript) return g_windowScript(w, message, first, second);
  return DefaultProcedure(w, message, first, second);
}

intptr_t NotingDialogProcedure(Window* w, uint32_t message, uintptr_t first, intptr_t second) {
  g_noted.push_back({w, message, first, second});
  return g_dialogScript ? g_dialogScript(w, message, first, second) : 0;
}

void WindowTest::SetUp() {
  ASSERT_EQ(RegisterWindowClass(kTestClass, NotingWindowProcedure), 0);
  g_noted.clear();
  g_windowScript = nullptr;
  g_dialogScript = nullptr;
  ClearMessageQueue();
}

void WindowTest::TearDown() {
  // Cleared before the windows go, so that their last messages get the default handling and not
  // the test's script.
  g_windowScript = nullptr;
  for (Window* w : made_) DestroyWindow(w);
  DispatchPendingMessages();
  ClearMessageQueue();
  g_dialogScript = nullptr;
  g_noted.clear();
}

Window* WindowTest::MakeWindow(uint32_t style, int width, int height) {
  Window* w = CreateTopLevelWindow(kTestClass, u"Noting", style, 20, 20, width, height, nullptr);
  if (w) made_.push_back(w);
  return w;
}

std::vector<Noted> WindowTest::Of(uint32_t message) const {
  std::vector<Noted> out;
  for (const Noted& n : g_noted)
    if (n.message == message) out.push_back(n);
  return out;
}
