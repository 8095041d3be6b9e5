// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the companion's pack and unpack as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store_fixtures.h"
#include "tools/authoring/packer.h"
#include "tools/authoring/sample_text.h"

namespace dovrel {

namespace {

namespace fs = std::filesystem;

// Runs the built tool as a child process through the shell. Each test has its own scratch folder,
// where input, output and both captured streams are kept as files, and which is removed
// afterwards.
class PackTool : public testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    // A build folder named in the environment takes precedence over the path compiled into the
    // test.
    const char* build = std::getenv("DOVREL_BUILD_DIR");
    tool = build ? fs::path(build) / "dovrel-tool" : fs::path(DOVREL_TOOL_PATH);
    ASSERT_TRUE(fs::exists(tool)) << tool;
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder.
    dir = fs::path(testing::TempDir()) / ("pack_tool_" + std::to_string(::getpid()) + "_" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left behind, since several
    // tests check that a file does not exist.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the tool with `args`; its output and errors land in files.
  int Run(const std::string& args) {
    // Both files are overwritten by each run, so they have to be read before the next call.
    std::string command = tool.string() + " " + args + " >" + Path("stdout") + " 2>" + Path("stderr");
    int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code. The -1 for a shell that did not exit
    // normally matches no status the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Path(const std::string& name) const { return (dir / name).string(); }

  void Write(const std::string& name, const Bytes& b) const {
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the tool opens the file.
    std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
  }

  // A file that cannot be opened reads as empty, so a test that expects empty contents does not
  // prove that the file exists.
  Bytes Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  std::string ReadText(const std::string& name) const {
    Bytes b = Read(name);
    return std::string(b.begin(), b.end());
  }

 private:
  fs::path tool;
};

TEST_F(PackTool, PackThenUnpackGivesTheBytesBack) {
  std::mt19937 rng(9);
  // Covers text that packs well, bytes that hardly repeat, and a single zero byte, which would be
  // lost if the data were handled as a C string.
  for (const Bytes& data : {SampleLessonText(4, 8649), RandomBytes(rng, 3000), Bytes{0}}) {
    Write("in", data);
    ASSERT_EQ(Run("pack " + Path("in") + " " + Path("packed")), 0) << ReadText("stderr");
    ASSERT_EQ(Run("unpack " + Path("packed") + " " + Path("out")), 0) << ReadText("stderr");
    EXPECT_EQ(Read("out"), data);
    // Without OUT the text goes to standard output; comparing the whole capture also shows that no
    // message is mixed in with it.
    ASSERT_EQ(Run("unpack " + Path("packed")), 0);
    EXPECT_EQ(Read("stdout"), data);
  }
}

// Every damaged block is bad input (5), its store code named in the one line
// the tool writes; the store's own message does not come first.
TEST_F(PackTool, DamagedBlockIsBadInputAndWritesNothing) {
  // Each resource breaks one thing: a C of 0 although three bytes follow, a U of 0, a stream of
  // one byte for a text of two, and a file with no bytes at all.
  const struct {
    const char* name;
    Bytes resource;
    int code;
    const char* says;
  } cases[] = {
      {"StreamLengthZero", MakeResource(MakeBody(0, 3, Bytes{'a', 'b', 'c'})), 3, "stream length is 0 (store error 3)"},
      {"TextLengthZero", MakeResource(MakeBody(Bytes{'a'}, 0)), 4, "text length is 0 (store error 4)"},
      {"ShortStream", MakeResource(MakeBody(Bytes{'a'}, 2)), 5, "breaks off before the text is whole (store error 5)"},
      {"Empty", {}, 2, "the file is empty (store error 2)"},
  };
  for (const auto& c : cases) {
    Write("in", c.resource);
    EXPECT_EQ(Run("unpack " + Path("in") + " " + Path("out")), 5) << c.name;
    // An output name was given, so this shows that a failed unpack leaves not even an empty file.
    EXPECT_FALSE(fs::exists(Path("out"))) << c.name;
    std::string err = ReadText("stderr");
    EXPECT_NE(err.find(c.says), std::string::npos) << c.name << ": " << err;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(err.rfind("dovrel-tool unpack: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(Run("unpack " + Path("in")), 5) << c.name;
    EXPECT_TRUE(Read("stdout").empty()) << c.name;
  }
}

TEST_F(PackTool, BadArgumentsGiveOneLineAndStatusTwo) {
  // The input exists, so only the arguments can be the cause of the failure.
  Write("in", {'a'});
  const std::string in = Path("in");
  // Covers missing operands, one operand too many, and options that the commands do not know.
  for (const std::string& args : std::vector<std::string>{"pack", "pack " + in, "pack " + in + " a b", "unpack", "unpack " + in + " a b",
                                  "pack --level " + in + " x", "unpack -x " + in}) {
    EXPECT_EQ(Run(args), 2) << args;
    std::string err = ReadText("stderr");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << args << ": " << err;
  }
}

TEST_F(PackTool, HelpAndUnusableFiles) {
  EXPECT_EQ(Run("pack --help"), 0);
  EXPECT_EQ(ReadText("stdout").rfind("usage: dovrel-tool pack IN OUT\n", 0), 0u);
  EXPECT_EQ(Run("unpack -h"), 0);
  EXPECT_EQ(ReadText("stdout").rfind("usage: dovrel-tool unpack IN [OUT]\n", 0), 0u);
  // A file that is not there gives 3, whereas one that can be read but not packed gives 5 below.
  EXPECT_EQ(Run("unpack " + Path("missing")), 3);
  Write("empty", {});
  EXPECT_EQ(Run("pack " + Path("empty") + " " + Path("out")), 5);
  // One byte more than 65535, the largest length the 16-bit U of a block can state.
  Write("big", Bytes(65536, 'a'));
  EXPECT_EQ(Run("pack " + Path("big") + " " + Path("out")), 5);
  EXPECT_FALSE(fs::exists(Path("out")));
}

// Output that cannot be written is exit status 4 with a line saying so, for
// every command that writes to standard output.
TEST_F(PackTool, AFullDiskIsSaidAndExitsFour) {
  Write("in", {'a', 'b'});
  ASSERT_EQ(Run("pack " + Path("in") + " " + Path("packed")), 0);
  for (const std::string& args : std::vector<std::string>{"lesson 5", "index", "schedule 2024-01-01 2024-12-31", "today", "search ab", "--help",
                           "unpack " + Path("packed")}) {
    // Built here and not through Run, which sends standard output to a file. Writes to /dev/full
    // fail for lack of space, and with buffered output that may show only when the buffer is
    // flushed.
    std::string command = DOVREL_TOOL_PATH " " + args + " >/dev/full 2>" + Path("stderr");
    int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 4) << args;
    // For the bare help only the exit status is checked.
    if (args == "--help") continue;
    EXPECT_NE(ReadText("stderr").find("cannot write to standard output: No space left on device"), std::string::npos)
        << args << ": " << ReadText("stderr");
  }
}

// Each kind of failure has its own status and a line that says what happened.
TEST_F(PackTool, EachFailureSaysWhatHappened) {
  std::ofstream(Path("bad.txt")) << "key+small+large - x\n";
  std::ofstream(Path("good.txt")) << "key - x\n";
  // The statuses sort failures by cause: 2 for the arguments, 3 for input that cannot be read, 4
  // for output that cannot be written, 5 for input with bad contents.
  const struct {
    std::string args;
    int status;
    const char* says;
  } cases[] = {
      {"render " + Path("missing") + " " + Path("out.png"), 3, "cannot be read as a file: No such file or directory"},
      {"compile " + dir.string() + " 1001:" + Path("missing"), 3, "cannot read the file: No such file or directory"},
      {"compile " + dir.string() + " 1001:" + Path("bad.txt"), 5, "bad.txt:1:1: bad paragraph style"},
      {"compile " + Path("no-such-dir") + " 1001:" + Path("good.txt"), 4, "1001.res: cannot write the file: No such file"},
      {"compile x 1001", 2, "want ID:SOURCE"},
      {"render 1", 2, "give LESSON and OUT.png"},
      {"frobnicate", 2, "unknown command"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), c.status) << c.args;
    EXPECT_NE(ReadText("stderr").find(c.says), std::string::npos) << c.args << ": " << ReadText("stderr");
  }
  EXPECT_EQ(Run("compile --help"), 0);
  EXPECT_EQ(ReadText("stdout").rfind("usage: dovrel-tool compile ", 0), 0u) << ReadText("stdout");
  EXPECT_EQ(Run("render --help"), 0);
  EXPECT_NE(ReadText("stdout").find("each 1 to 8192"), std::string::npos);
}

// Only the drawing commands load Qt: each other command, doing its work,
// loads no Qt library (the loader names each library it loads).
TEST_F(PackTool, OnlyTheDrawingCommandsLoadQt) {
  Write("in", {'a', 'b'});
  const std::string packed = Path("packed");
  const struct {
    std::string args;
    bool draws;
  } cases[] = {
      {"search ab --lesson 1", false}, {"schedule 2024-01-01 2024-01-09", false}, {"today", false},
      {"lesson 5", false}, {"index", false}, {"pack " + Path("in") + " " + packed, false},
      {"unpack " + packed + " " + Path("out"), false}, {"compile --help", false},
      {"render 1 " + Path("out.png"), true}, {"render-index " + Path("out.png"), true},
      {"print 1 " + Path("out.pdf"), true},
  };
  for (const auto& c : cases) {
    std::string command = "LD_DEBUG=libs " DOVREL_TOOL_PATH " " + c.args + " >/dev/null 2>" + Path("stderr");
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << c.args;
    EXPECT_EQ(ReadText("stderr").find("libQt6Core") != std::string::npos, c.draws) << c.args;
  }
}

// A companion without its drawing part still runs every other command, and
// a drawing command says in one line that it cannot start (status 6).
TEST_F(PackTool, WithoutItsDrawingPartADrawingCommandSaysSo) {
  fs::copy_file(DOVREL_TOOL_PATH, Path("dovrel-tool"));
  fs::permissions(Path("dovrel-tool"), fs::perms::owner_all);
  std::string command = Path("dovrel-tool") + " render 1 " + Path("out.png") + " 2>" + Path("stderr");
  int status = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 6);
  std::string err = ReadText("stderr");
  EXPECT_EQ(err.rfind("dovrel-tool render: the drawing part cannot be started (", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(fs::exists(Path("out.png")));
  command = Path("dovrel-tool") + " search ab --lesson 1 >/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

// Off screen, under cron or CI: no runtime folder, no word from Qt about it;
// a face that is not there is said, and the page is still drawn.
TEST_F(PackTool, RenderWithoutARuntimeFolderOrTheFaceAsked) {
  // The variable is removed for this child alone. The inner quotes keep the face name, which has
  // blanks in it, one argument.
  std::string command = "env -u XDG_RUNTIME_DIR " DOVREL_TOOL_PATH " render 1 " + Path("out.png") +
                        " --font 'No Such Face' >" + Path("stdout") + " 2>" + Path("stderr");
  int status = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
  // Compared as a whole, so any further line, such as one from Qt, fails the test. The missing
  // face is a notice only, and the status stays 0.
  EXPECT_EQ(ReadText("stderr"), "dovrel-tool render: no font face 'No Such Face' here; drawing with the default face\n");
  EXPECT_TRUE(fs::exists(Path("out.png")));
}

// Output that cannot be written whole is status 4, in one line naming the
// file and the system's reason, with no word of the toolkit's and nothing
// left beside the file; an input file that is no lesson text is refused (5).
TEST_F(PackTool, UnwritableOutputAndFilesThatAreNoLessonText) {
  std::mt19937 rng(18);
  Bytes lesson = SampleLessonText(7, 900);
  Bytes noise = RandomBytes(rng, 3000);
  Bytes record = noise;  // one paragraph of random codes, closed as a record is
  std::replace(record.begin(), record.end(), uint8_t{0}, uint8_t{1});
  record.push_back(0);
  Bytes trailing = lesson;
  trailing.insert(trailing.end(), {0, 0, 'x'});
  Write("lesson", lesson);
  Write("noise", noise);
  Write("record", record);
  Write("trailing", trailing);
  Write("open", {0xB0, 0, 'a'});
  Write("packed", PackResource(lesson.data(), lesson.size()));
  Write("packed-noise", PackResource(noise.data(), noise.size()));
  Write("empty", {});
  const std::string png = " " + Path("out.png");
  const struct {
    std::string args;
    int status;
    std::string says;
  } cases[] = {
      {"print 1 /dev/full", 4, "print: cannot write '/dev/full': No space left on device"},
      {"print 1 " + Path("no-such-dir/out.pdf"), 4, "out.pdf': No such file or directory"},
      {"print 1 " + Path("lesson/out.pdf"), 4, "out.pdf': Not a directory"},
      {"print 1 /sys/dovrel-out.pdf", 4, "'/sys/dovrel-out.pdf': Permission denied"},  // even root may not
      {"print 1 " + dir.string(), 4, "': Is a directory"},
      {"render " + Path("noise") + png, 5, "is not lesson text: the record at byte 2687 has no closing 0"},
      {"render " + Path("record") + png, 5, "is not lesson text: the record at byte 0 holds a code with no source form"},
      {"render " + Path("trailing") + png, 5, "is not lesson text: byte 902 follows the end mark at byte 900"},
      {"render " + Path("open") + png, 5, "is not lesson text: the record at byte 0 has no closing 0"},
      {"render " + Path("packed") + png, 5, "is a packed block, not lesson text (unpack it first)"},
      {"render " + Path("packed-noise") + png, 5, "is not lesson text: "},
      {"render " + Path("empty") + png, 5, "is not lesson text: it is empty"},
      {"render " + Path("lesson") + png, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), c.status) << c.args;
    std::string err = ReadText("stderr");
    if (c.status == 0) {
      EXPECT_EQ(err, "") << c.args;
      continue;
    }
    EXPECT_NE(err.find(c.says), std::string::npos) << c.args << ": " << err;
    EXPECT_EQ(err.rfind("dovrel-tool ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.args << ": " << err;
    EXPECT_FALSE(fs::exists(Path("out.png"))) << c.args;
  }
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

// A print that fails half way (here a file size limit of 4 KiB, under a
// lesson's 20 KiB) leaves the file that was there as it was; one that
// succeeds through a symbolic link replaces the file it names and keeps the
// link.
TEST_F(PackTool, APrintIsWrittenWholeOrNotAtAll) {
  // Fontconfig's caches written first: under the limit they could not be.
  ASSERT_EQ(Run("print 1 " + Path("warm.pdf")), 0) << ReadText("stderr");
  Write("old.pdf", {'o', 'l', 'd'});
  std::string command = "ulimit -f 8; trap '' XFSZ; " DOVREL_TOOL_PATH " print 1 " + Path("old.pdf") + " 2>" +
                        Path("stderr");
  int status = std::system(("sh -c \"" + command + "\"").c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 4);
  EXPECT_EQ(ReadText("stderr"), "dovrel-tool print: cannot write '" + Path("old.pdf") + "': File too large\n");
  EXPECT_TRUE(ReadText("old.pdf") == "old");
  fs::create_symlink("old.pdf", Path("link.pdf"));
  ASSERT_EQ(Run("print 2 " + Path("link.pdf")), 0) << ReadText("stderr");
  EXPECT_TRUE(fs::is_symlink(Path("link.pdf")));
  EXPECT_EQ(ReadText("old.pdf").rfind("%PDF-", 0), 0u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 5);  // warm.pdf, old.pdf, link.pdf, stdout, stderr
}

}  // namespace

}  // namespace dovrel
