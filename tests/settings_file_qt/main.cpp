// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

// Permissions are the point of some of these tests, and root passes every
// permission check: run as nobody when started as root.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
      std::fprintf(stderr, "running as root: the permission tests are skipped\n");
  }
  return RUN_ALL_TESTS();
}
