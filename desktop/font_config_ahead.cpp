// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/font_config_ahead.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace dovrel {

namespace {

// Joined at the latest when the program ends normally.
struct Reading {
  pthread_t thread{};
  bool running = false;
  ~Reading() { EndReadingFontConfiguration(); }
};

Reading& TheReading() {
  static Reading reading;
  return reading;
}

void* ReadConfiguration(void*) {
  FcInit();
  return nullptr;
}

// The processors this thread may run on but the one it is running on. A
// thread made without a choice is often queued on its maker's processor,
// where it takes turns with the main thread instead of running beside it.
bool OtherProcessors(cpu_set_t* set) {
  if (sched_getaffinity(0, sizeof *set, set) != 0) return false;
  const int here = sched_getcpu();
  if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, set) || CPU_COUNT(set) < 2) return false;
  CPU_CLR(here, set);
  return true;
}

}  // namespace

void BeginReadingFontConfiguration() {
  Reading& reading = TheReading();
  if (reading.running) return;
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return;
  cpu_set_t others;
  if (OtherProcessors(&others)) pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
  reading.running = pthread_create(&reading.thread, &attributes, ReadConfiguration, nullptr) == 0;
  pthread_attr_destroy(&attributes);
}

void EndReadingFontConfiguration() {
  Reading& reading = TheReading();
  if (!reading.running) return;
  pthread_join(reading.thread, nullptr);
  reading.running = false;
}

}  // namespace dovrel
