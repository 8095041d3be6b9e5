// Runs the companion's pack and unpack as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store_fixtures.h"
#include "tools/authoring/sample_text.h"

namespace {

namespace fs = std::filesystem;

class PackTool : public testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    const char* build = std::getenv("DOVREL_BUILD_DIR");
    tool = build ? fs::path(build) / "dovrel-tool" : fs::path(DOVREL_TOOL_PATH);
    ASSERT_TRUE(fs::exists(tool)) << tool;
    dir = fs::path(testing::TempDir()) / ("pack_tool_" + std::to_string(::getpid()) + "_" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the tool with `args`; its output and errors land in files.
  int Run(const std::string& args) {
    std::string command = tool.string() + " " + args + " >" + Path("stdout") + " 2>" + Path("stderr");
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Path(const std::string& name) const { return (dir / name).string(); }

  void Write(const std::string& name, const Bytes& b) const {
    std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
  }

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
  for (const Bytes& data : {SampleLessonText(4, 8649), RandomBytes(rng, 3000), Bytes{0}}) {
    Write("in", data);
    ASSERT_EQ(Run("pack " + Path("in") + " " + Path("packed")), 0) << ReadText("stderr");
    ASSERT_EQ(Run("unpack " + Path("packed") + " " + Path("out")), 0) << ReadText("stderr");
    EXPECT_EQ(Read("out"), data);
    ASSERT_EQ(Run("unpack " + Path("packed")), 0);
    EXPECT_EQ(Read("stdout"), data);
  }
}

TEST_F(PackTool, DamagedBlockExitsWithItsCodeAndWritesNothing) {
  const struct {
    const char* name;
    Bytes resource;
    int code;
    const char* says;
  } cases[] = {
      {"StreamLengthZero", MakeResource(MakeBody(0, 3, Bytes{'a', 'b', 'c'})), 3, "code 3"},
      {"TextLengthZero", MakeResource(MakeBody(Bytes{'a'}, 0)), 4, "code 4"},
      {"ShortStream", MakeResource(MakeBody(Bytes{'a'}, 2)), 5, "UnCompress() buffer error!"},
      {"Empty", {}, 2, "code 2"},
  };
  for (const auto& c : cases) {
    Write("in", c.resource);
    EXPECT_EQ(Run("unpack " + Path("in") + " " + Path("out")), c.code) << c.name;
    EXPECT_FALSE(fs::exists(Path("out"))) << c.name;
    EXPECT_NE(ReadText("stderr").find(c.says), std::string::npos) << c.name << ": " << ReadText("stderr");
    EXPECT_EQ(Run("unpack " + Path("in")), c.code) << c.name;
    EXPECT_TRUE(Read("stdout").empty()) << c.name;
  }
}

TEST_F(PackTool, BadArgumentsGiveOneLineAndStatusTwo) {
  Write("in", {'a'});
  const std::string in = Path("in");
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
  EXPECT_EQ(Run("unpack " + Path("missing")), 1);
  Write("empty", {});
  EXPECT_EQ(Run("pack " + Path("empty") + " " + Path("out")), 1);
  Write("big", Bytes(65536, 'a'));
  EXPECT_EQ(Run("pack " + Path("big") + " " + Path("out")), 1);
  EXPECT_FALSE(fs::exists(Path("out")));
}

}  // namespace
