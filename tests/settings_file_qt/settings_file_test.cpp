// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on disk, against files and folders a user or an attacker
// may have left in its place.
#include <fcntl.h>
#include <pwd.h>

#include <vector>

#include "tests/settings_file_qt/disk_fixture.h"

namespace dovrel {

namespace {

// Checks the settings file on real files in a throwaway home, in two layers. DiskTest cases call
// Replace and Read on DiskSettingsFile directly. StoreOnDisk cases go through RunAndSave, which
// reads the store, sets the lesson and saves. Most cases put files, links or modes in place, act,
// then compare the bytes on disk, and those that take permissions away give them back before
// reading the result. The store here holds lesson 0x32, which is 50, so a run saving 51 that
// wrongly got through would change the bytes.
const char kStore[] = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\T]\n\"Lesson\"=dword:00000032\n";

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  // The mask drops the file type and the set-id bits. A path that cannot be examined gives 0,
  // which matches neither mode expected below.
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

TEST_F(DiskTest, AReplaceMakesThePrivateFolderOrTightensIt) {
  DiskSettingsFile file(path_);
  std::string reason;
  ASSERT_TRUE(file.Replace(kStore, &reason)) << reason;
  EXPECT_EQ(ModeOf(folder_), 0700u);
  EXPECT_EQ(ModeOf(path_), 0600u) << "only the user reads the settings";
  EXPECT_EQ(Contents(path_), kStore);

  chmod(folder_.c_str(), 0755);
  // One letter is no valid store: Replace and Read carry bytes and leave parsing to the layer
  // above.
  ASSERT_TRUE(file.Replace("x", &reason)) << reason;
  EXPECT_EQ(ModeOf(folder_), 0700u);
  std::string bytes;
  EXPECT_EQ(file.Read(&bytes, &reason), SettingsRead::kOk);
  EXPECT_EQ(bytes, "x");
}

TEST_F(DiskTest, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
  const std::string victim = home_.path().toStdString() + "/victim";
  Put(victim, "precious");
  Put(path_, kStore);
  // Each link sits at a name that is easy to guess for a temporary. A Replace that opened one for
  // writing would follow it and overwrite the victim.
  for (const char* name : {".tmp", ".new", "~"}) ASSERT_EQ(symlink(victim.c_str(), (path_ + name).c_str()), 0);
  DiskSettingsFile file(path_);
  std::string reason;
  ASSERT_TRUE(file.Replace("new store", &reason)) << reason;
  EXPECT_EQ(Contents(victim), "precious");
  EXPECT_EQ(Contents(path_), "new store");
}

TEST_F(DiskTest, ALinkInTheFilesPlaceIsKeptAndItsFileReplaced) {
  const std::string real = home_.path().toStdString() + "/dotfiles/dovrel.reg";
  Put(real, kStore);
  QDir().mkpath(QString::fromStdString(folder_));
  // A relative target is resolved from the folder holding the link, so two steps up from there
  // must reach the home.
  ASSERT_EQ(symlink("../../dotfiles/dovrel.reg", path_.c_str()), 0);
  DiskSettingsFile file(path_);
  std::string reason;
  ASSERT_TRUE(file.Replace("new store", &reason)) << reason;
  struct stat st {};
  // lstat looks at the link itself. stat would follow it, and the check could not tell a kept link
  // from a plain file put in its place.
  ASSERT_EQ(lstat(path_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Contents(real), "new store");
}

TEST_F(DiskTest, WhatIsNoPlainFileIsUnreadableAndNeverBlocks) {
  DiskSettingsFile file(path_);
  std::string bytes, reason;
  EXPECT_EQ(file.Read(&bytes, &reason), SettingsRead::kMissing);
  QDir().mkpath(QString::fromStdString(folder_));
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a plain
  // blocking open would hang the test.
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  EXPECT_EQ(file.Read(&bytes, &reason), SettingsRead::kUnreadable);
  EXPECT_EQ(reason, "not a plain file");
  unlink(path_.c_str());
  // One byte past 1 MiB: 1048576 + 1 = 1048577, the number the reason must give.
  Put(path_, std::string((1 << 20) + 1, 'x'));
  EXPECT_EQ(file.Read(&bytes, &reason), SettingsRead::kTooLarge);
  EXPECT_EQ(reason, "1048577 bytes");
}

TEST_F(DiskTest, WithoutXdgConfigHomeTheHomeFolderHoldsTheFile) {
  // Copied into a string because the loop below changes the variable, after which the pointer from
  // getenv may no longer hold the old text. The fixture must have set it, as a string cannot be
  // built from null.
  const std::string xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  const std::string savedHome = home ? home : "";
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  const struct {
    const char* name;
    const char* xdg;
    const char* home;
    std::string expected;
  } cases[] = {
      {"XDG_CONFIG_HOME", "/x/config", "/h", "/x/config/dovrel/registry.reg"},
      {"a relative XDG_CONFIG_HOME is ignored", "config", "/h", "/h/.config/dovrel/registry.reg"},
      {"HOME alone", nullptr, "/h", "/h/.config/dovrel/registry.reg"},
      {"neither: the password database", nullptr, nullptr, std::string(entry->pw_dir) + "/.config/dovrel/registry.reg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A null in the table means the variable is absent, which is not the same as set to nothing.
    c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(SettingsFilePath(), c.expected);
  }
  setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
  // After the loop the pointer only tells whether HOME was set at all; the text comes from the
  // copy.
  home ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

TEST_F(StoreOnDisk, ASaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  if (AsRoot()) GTEST_SKIP() << "root writes into any folder";
  Put(path_, kStore);
  // Without write permission no new file can be created in the folder and none renamed into it,
  // though the old one can still be read.
  chmod(folder_.c_str(), 0500);
  std::string reason;
  EXPECT_EQ(RunAndSave(51, &reason), SettingsSaved::kNotSaved);
  EXPECT_FALSE(reason.empty());
  chmod(folder_.c_str(), 0700);
  EXPECT_EQ(Contents(path_), kStore);
}

TEST_F(StoreOnDisk, AnUnreadableFileStaysWhereItIsUntouched) {
  if (AsRoot()) GTEST_SKIP() << "root reads any file";
  Put(path_, kStore);
  chmod(path_.c_str(), 0);
  std::string reason;
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunAndSave(51, &reason), SettingsSaved::kNotSaved);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot be read (Permission denied)"), std::string::npos) << said;
  // Mode 0 shuts out the owner too, so the test itself could not read the file back before this.
  chmod(path_.c_str(), 0600);
  EXPECT_EQ(Contents(path_), kStore);
  // The prefix ends in a dot, so it matches damaged copies and leftover temporaries but not the
  // file itself.
  EXPECT_TRUE(Names(folder_, "registry.reg.").empty());
}

TEST_F(StoreOnDisk, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
  std::string reason;
  testing::internal::CaptureStderr();
  for (const char* damaged : {"first damaged file", "second damaged file", "third"}) {
    // Every round puts a new damaged file where the last run saved a good one. The rounds may fall
    // within one second, so a copy named by the time alone could overwrite the one before.
    Put(path_, damaged);
    ASSERT_EQ(RunAndSave(50, &reason), SettingsSaved::kSaved) << reason;
  }
  testing::internal::GetCapturedStderr();
  std::vector<std::string> copies;
  for (const std::string& name : Names(folder_, "registry.reg.bad-")) copies.push_back(Contents(name));
  // Sorted by content, since the order of the names need not be the order of the runs.
  std::sort(copies.begin(), copies.end());
  EXPECT_EQ(copies, (std::vector<std::string>{"first damaged file", "second damaged file", "third"}));
  EXPECT_NE(Contents(path_).find("\"Lesson\"=dword:00000032"), std::string::npos);
}

// A valid store of exactly `size` bytes whose one block is written on one
// line, as another program may write it; the reader's own save wraps it.
std::string StoreOfSize(size_t size) {
  // The fixed text takes 103 bytes, so with the last pair and the newline `size` must be at least
  // 106; below that the padding count would wrap around.
  std::string text = std::string(kStore) + "\"Big\"=hex:";
  while (text.size() + 6 < size) text += "ab,";
  // The loop stops 4 to 6 bytes short of `size`. For 1039989 it stops at 1039984, the last pair
  // makes 1039986, and two spaces and the newline fill the rest.
  text += "ab";
  return text + std::string(size - text.size() - 1, ' ') + "\n";
}

TEST_F(StoreOnDisk, ASaveThatWouldPassTheReadLimitIsRefusedAndTheFileKept) {
  // 8587 bytes under the limit of 1048576, so the file is read, but the line breaks its own save
  // adds to the long block carry the new text over.
  const std::string store = StoreOfSize(1039989);
  Put(path_, store);
  std::string reason;
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunAndSave(51, &reason), SettingsSaved::kNotSaved);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "under the limit, the store is read as any other";
  EXPECT_NE(reason.find("over the 1 MiB"), std::string::npos) << reason;
  // Compared inside EXPECT_TRUE so that a failure does not print two strings of a megabyte each.
  EXPECT_TRUE(Contents(path_) == store) << "never a file the next start would refuse";
}

TEST_F(StoreOnDisk, AValidStoreOverTheReadLimitIsLeftAsItIsNotCalledDamaged) {
  const std::string store = StoreOfSize((1 << 20) + 1);
  Put(path_, store);
  std::string reason;
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunAndSave(51, &reason), SettingsSaved::kNotSaved);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("is too large to read (1048577 bytes, over the 1 MiB"), std::string::npos) << said;
  EXPECT_EQ(said.find("damaged"), std::string::npos) << said;
  EXPECT_NE(reason.find("left as it is"), std::string::npos) << reason;
  EXPECT_TRUE(Contents(path_) == store);
  EXPECT_TRUE(Names(folder_, "registry.reg.").empty()) << "nothing dropped, so no copy";
}

// A save killed midway leaves its temporary beside the file; the next start
// removes it, and nothing of another name.
TEST_F(DiskTest, AStartRemovesWhatKilledSavesLeftAndNothingElse) {
  Put(path_, kStore);
  const std::vector<std::string> stale = {"registry.reg.Xa3kQz", "registry.reg.0b9C1d"};
  // Near misses: "backup" has six letters as the stale suffixes have six characters, others are
  // too short, too long or hold a hyphen, and the last has a fitting suffix on another file's
  // name.
  const std::vector<std::string> kept = {"registry.reg.backup", "registry.reg.bad-20261218-120000", "registry.reg.Ab1",
                                         "registry.reg.Ab12Cd7", "registry.reg.Ab-2Cd", "other.reg.Ab12Cd"};
  for (const std::string& name : stale) Put(folder_ + "/" + name, "Windows Registry");
  for (const std::string& name : kept) Put(folder_ + "/" + name, "mine");
  DiskSettingsFile file(path_);
  std::string bytes, reason;
  // Reading is what clears the leftovers; no save is needed.
  ASSERT_EQ(file.Read(&bytes, &reason), SettingsRead::kOk);
  EXPECT_EQ(bytes, kStore);
  for (const std::string& name : stale) EXPECT_NE(access((folder_ + "/" + name).c_str(), F_OK), 0) << name;
  for (const std::string& name : kept) EXPECT_EQ(Contents(folder_ + "/" + name), "mine") << name;
}

}  // namespace

}  // namespace dovrel
