// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/instance_request.h"

class QLockFile;
class QSocketNotifier;

namespace dovrel {

// One running copy per user and key. The first copy holds a lock file and
// answers on a local socket, both in a folder of the user's runtime folder
// that only the user can reach. A later start sends its request there and
// waits for the answer; a lock left by a copy that died is taken over.
class InstanceChannel : public QObject {
 public:
  enum Role {
    kFirst,         // this copy holds the lock and will answer
    kAlone,         // the runtime folder cannot hold a lock: every copy runs alone
    kHandedOver,    // the running copy took the hand-over
    kNotAnswering,  // a copy holds the lock but gave no answer in time
  };

  explicit InstanceChannel(const QString& key);
  ~InstanceChannel() override;

  // Takes the lock, or hands over to the copy that holds it and waits for
  // its answer, at most waitMs in all (a copy still starting answers once
  // its window is up).
  Role Start(int waitMs);
  // The first copy starts answering: each request that is taken runs
  // `handle`, whose answer goes back to the sender.
  void Serve(std::function<std::string_view(InstanceRequest)> handle);
  // Removes the socket and the lock; also done at destruction.
  void Release();

  QString Folder() const { return folder_; }
  QString SocketPath() const;
  QString LockPath() const;

  // For the last way out (the display lost): releases the live channel.
  static void ReleaseLiveChannel();

 private:
  struct Connection;

  bool TakeLock();
  void Listen();
  void AcceptWaiting();
  void Admit(int fd);
  void ReadRequest(uint64_t id);
  size_t IndexOf(uint64_t id) const;
  Connection* Find(uint64_t id);
  void Drop(uint64_t id);
  void RetryLater();
  void Resume();

  QString folder_;
  QString key_;
  std::unique_ptr<QLockFile> lock_;
  int listener_ = -1;
  QSocketNotifier* listening_ = nullptr;
  std::deque<std::unique_ptr<Connection>> open_;
  uint64_t lastId_ = 0;
  std::function<std::string_view(InstanceRequest)> handle_;
  bool serving_ = false;
  int retryMs_ = 0;
};

}  // namespace dovrel
