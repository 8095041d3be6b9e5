// SPDX-License-Identifier: GPL-3.0-or-later
// dovrel-tool log: the year as the year view counts it, and --mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/run_tool.h"

namespace dovrel {

namespace {

class LogCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("dovrel-log-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "dovrel");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  RunResult Log(const std::string& args) { return RunTool("log " + args, "XDG_CONFIG_HOME=" + folder_.string()); }
  std::filesystem::path File() const { return folder_ / "dovrel" / "registry.reg"; }
  void WriteStore(const std::string& values) {
    std::ofstream(File()) << "Windows Registry Editor Version 5.00\n\n"
                             "[HKEY_CURRENT_USER\\Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)]\n"
                          << values;
  }

  std::filesystem::path folder_;
};

// 10 Tishri 5786 (2 October 2025): lessons 1 to 5 have had their days, 6 is today's.
TEST_F(LogCommand, PrintsTheStudiedWithTheirDatesTheMissedAndTheStreak) {
  WriteStore("\"Studied5786\"=\"d8" + std::string(60, '0') + ";20250923,20250926,20250929*2\"\n");
  RunResult r = Log("--today 2025-10-02");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "year 5786\n"
            "studied 1 2025-09-23\nstudied 2 2025-09-26\nstudied 4 2025-09-29\nstudied 5 2025-09-29\n"
            "missed 3\n"
            "streak 2\n"
            "due 6 studied 4\n");
}

TEST_F(LogCommand, MarksForScriptsAndKeepsTheFirstDate) {
  EXPECT_EQ(Log("--today 2025-09-24 --mark 1").status, 0);
  EXPECT_EQ(Log("--today 2025-09-25 --mark 1 --mark 3").status, 0);
  RunResult r = Log("--today 2025-09-25");
  EXPECT_EQ(r.out, "year 5786\nstudied 1 2025-09-24\nstudied 3 2025-09-25\nstreak 3\ndue 1 studied 1\n");
  std::stringstream file;
  file << std::ifstream(File()).rdbuf();
  EXPECT_NE(file.str().find("\"Studied5786\"=\"a" + std::string(61, '0') + ";20250924,20250925\""),
            std::string::npos)
      << file.str();
}

// The tool runs at noon of 9 April 2009 (15 Nisan): past a fixed hour of 12
// the reader's today is the 10th, and so is log's.
TEST_F(LogCommand, TodayIsTheReadersAfterNightfall) {
  WriteStore("\"Nightfall\"=dword:00000001\n\"NightfallHour\"=dword:0000000c\n");
  RunResult r = Log("--mark 132");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("studied 132 2009-04-10\n"), std::string::npos) << r.out;
}

TEST_F(LogCommand, ExitStatuses) {
  EXPECT_EQ(Log("--mark 0").status, 2);
  EXPECT_EQ(Log("--mark 246").status, 2);
  EXPECT_EQ(Log("--mark").status, 2);
  EXPECT_EQ(Log("--today 2025-02-30").status, 2);
  EXPECT_EQ(Log("--year").status, 2);
  // A settings file that is no plain file cannot be read; in /proc no folder can be made.
  std::filesystem::create_directories(File());
  EXPECT_EQ(Log("--today 2025-09-24").status, 3);
  EXPECT_EQ(RunTool("log --today 2025-09-24 --mark 1", "XDG_CONFIG_HOME=/proc/self").status, 4);
}

}  // namespace

}  // namespace dovrel
