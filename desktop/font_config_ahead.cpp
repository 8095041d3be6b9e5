// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/font_config_ahead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace dovrel {

namespace {

// Joined at the latest when the program ends normally.
struct Reading {
  std::thread thread;
  ~Reading() { EndReadingFontConfiguration(); }
};

Reading& TheReading() {
  static Reading reading;
  return reading;
}

}  // namespace

void BeginReadingFontConfiguration() {
  Reading& reading = TheReading();
  if (reading.thread.joinable()) return;
  try {
    reading.thread = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
  }
}

void EndReadingFontConfiguration() {
  Reading& reading = TheReading();
  if (reading.thread.joinable()) reading.thread.join();
}

}  // namespace dovrel
