// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

struct AppState;

// When the process ends without the reader's own way out (Qt's display
// plugin calls exit(1) once the X server is gone), the settings, position and
// bookmarks are still saved and the lock and socket removed. Registered once,
// as late as possible, so that it runs before the toolkit's own clean-up;
// it saves the run of the LastWayOut alive at the time.
class LastWayOut {
 public:
  explicit LastWayOut(AppState& app);
  ~LastWayOut();
  LastWayOut(const LastWayOut&) = delete;
  LastWayOut& operator=(const LastWayOut&) = delete;
};

}  // namespace dovrel
