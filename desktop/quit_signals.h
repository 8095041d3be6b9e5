// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace dovrel {

// SIGTERM, SIGINT and SIGHUP end the run as the close request does. The
// handler only writes a byte to a socket pair; `quit` runs in the event loop
// when the byte arrives. The default actions come back at destruction.
class QuitSignals : public QObject {
 public:
  explicit QuitSignals(std::function<void()> quit);
  ~QuitSignals() override;

 private:
  std::function<void()> quit_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace dovrel
