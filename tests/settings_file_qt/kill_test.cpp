// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the store of the save before or of the
// one being made, whole: never a mix of two saves or a torn file.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/registry_format.h"
#include "tests/settings_file_qt/disk_fixture.h"

namespace dovrel {

namespace {

// The round every value of the loop's key holds, or -1 when they differ or
// the file is not whole.
int64_t RoundOfStore(const std::string& text) {
  RegistryData data;
  std::vector<SkippedLine> skipped;
  std::string reason;
  if (!ParseRegistryText(text, &data, &skipped, &reason) || !skipped.empty() || data.keys.size() != 1) return -1;
  const std::vector<RegistryValue>& values = data.keys[0].values;
  if (values.size() != 41 || values[0].data.size() != 4) return -1;
  const std::vector<uint8_t>& number = values[0].data;
  const uint32_t round = number[0] | number[1] << 8 | number[2] << 16 | static_cast<uint32_t>(number[3]) << 24;
  for (const RegistryValue& v : values) {
    bool blob = v.name == u"Blob";
    if (blob ? v.data != std::vector<uint8_t>(3000, static_cast<uint8_t>(round)) : v.data != number) return -1;
  }
  return round;
}

// Starts the save loop and returns once it says it is saving, so that the
// pause before a kill is spent saving however slowly the loop starts (under
// the sanitizers it takes longer to start than to save many times over).
pid_t StartSaving() {
  int said[2];
  if (pipe(said) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    dup2(said[1], STDOUT_FILENO);
    close(said[0]);
    close(said[1]);
    execl(SAVE_LOOP_PATH, SAVE_LOOP_PATH, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(said[1]);
  pollfd ready{said[0], POLLIN, 0};
  char first = 0;
  bool saving = child > 0 && poll(&ready, 1, 10000) == 1 && read(said[0], &first, 1) == 1 && first == 's';
  close(said[0]);
  EXPECT_TRUE(saving) << "the loop never said it was saving";
  return child;
}

TEST_F(DiskTest, KilledSavesLeaveTheOldOrTheNewStoreWhole) {
  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> pause(1, 30);
  int64_t last = 0;
  int found = 0;
  // At least 40 kills, and on until the loop has saved often enough that
  // kills land in the middle of saves however fast this machine saves.
  for (int kill = 0; kill < 400 && (kill < 40 || last <= 40); ++kill) {
    pid_t child = StartSaving();
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the loop ended by itself: " << WEXITSTATUS(status);
    if (access(path_.c_str(), F_OK) != 0) {
      EXPECT_EQ(last, 0) << "a store once written never disappears";
      continue;
    }
    ++found;
    int64_t round = RoundOfStore(Contents(path_));
    ASSERT_GE(round, last) << "kill " << kill << ": a mixed, torn or older store";
    last = round;
  }
  EXPECT_GT(found, 30);
  EXPECT_GT(last, 40) << "too few saves to have been killed in the middle of one";
}

}  // namespace

}  // namespace dovrel
