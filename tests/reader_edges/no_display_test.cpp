// SPDX-License-Identifier: GPL-3.0-or-later
// Without a display the reader says so in one line and exits 1, instead of
// Qt's abort with its advice to reinstall; it writes no settings.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace dovrel {

namespace {

namespace fs = std::filesystem;

TEST(ReaderEdges, NoDisplayIsSaidAndExitsOne) {
  fs::path dir = fs::path(testing::TempDir()) / ("no_display_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "config");
  fs::create_directories(dir / "runtime");
  fs::permissions(dir / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  std::string err = (dir / "stderr").string();
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME=" +
                        (dir / "config").string() + " XDG_RUNTIME_DIR=" + (dir / "runtime").string() + " HOME=" +
                        dir.string() + " " DOVREL_READER_PATH " 2>" + err;
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(err);
  std::string said((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(said.rfind("dovrel: no display", 0), 0u) << said;
  EXPECT_EQ(said.find("Reinstalling"), std::string::npos) << said;
  EXPECT_TRUE(fs::is_empty(dir / "config"));
  fs::remove_all(dir);
}

}  // namespace

}  // namespace dovrel
