// Whole runs of the reader: start-up, the message loop and the exit, and the
// built program's command-line options.
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <sys/wait.h>

#include "platform/accelerators.h"
#include "platform/message_loop.h"
#include "platform/registry.h"
#include "resources/builtin_resources.h"
#include "platform/window_record.h"
#include "shell/settings_access.h"
#include "shell/startup.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Stored as the lesson to reopen. The first test asserts that it differs from today's lesson,
// since otherwise the two outcomes could not be told apart.
constexpr uint16_t kPickedLesson = 50;
// Every bit of Flags that the program does not interpret.
constexpr uint32_t kBitsWithoutMeaning = 0x688FF73B;
constexpr int kNoEnd = 99;

class Runs : public ShellTest {
 protected:
  // Runs the program; once its window is shown, `during` runs inside the loop
  // and a close request from outside ends the run.
  int RunWith(const std::u16string& commandLine, const std::function<void()>& during) {
    // `done` is set before `during` runs, so a timer tick inside a nested loop cannot start it a
    // second time. It is declared ahead of `poll`, whose destruction ends the connection while the
    // captured flag still exists.
    bool done = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      Window* w = g_app.mainWindow;
      if (done || !w || !IsWindowAlive(w) || !IsWindowVisible(w)) return;
      done = true;
      window_ = w;
      during();
      SendMessage(w, kMsgCloseRequest, 0, 0);
    });
    poll.start();
    // A run that has not ended after 20 seconds is asked to quit with 99, which the callers' check
    // for 0 rejects.
    QTimer::singleShot(20000, [] { PostQuit(kNoEnd); });
    return RunProgram(commandLine);
  }
  void StoreSharedOption(const char16_t* name, uint32_t number) {
    RegistryKey* key = nullptr;
    ASSERT_EQ(CreateRegistryKey(kSharedOptionsKey, &key), kRegistryOk);
    const std::vector<uint8_t> value = NumberBytes(number);
    EXPECT_EQ(SetRegistryValue(key, name, kRegistryNumber, value.data(), 4), kRegistryOk);
    CloseRegistryKey(key);
  }
  void StorePickedLesson() {
    StoreNumber(u"Lesson", kPickedLesson);
    StoreNumber(u"Flags", kDefaultFlags | kFlagChosenByHand);
  }
};

// The whole line has to match: "/today " with its trailing space counts as no switch, so the
// stored lesson 50 opens.
TEST_F(Runs, TodaySwitchIsTheWholeCommandLineIgnoringCase) {
  ASSERT_NE(TodaysLesson(), kPickedLesson);
  const struct {
    std::u16string line;
    bool today;
  } cases[] = {{u"/today", true},   {u"/TODAY", true}, {u"/ToDay", true}, {u"/today x", false},
               {u" /today", false}, {u"", false},      {u"today", false}, {u"/today ", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    // The run before saved its settings on exit, so they are dropped before the picked lesson is
    // stored anew.
    ForgetSettings();
    StorePickedLesson();
    // -1 matches neither expected value, so the check also fails if the callback never ran.
    int switchSeen = -1;
    uint16_t lessonSeen = 0;
    EXPECT_EQ(RunWith(c.line,
                      [&] {
                        switchSeen = g_app.todaySwitch;
                        lessonSeen = g_app.currentLesson;
                      }),
              0);
    EXPECT_EQ(switchSeen, c.today ? 1 : 0);
    EXPECT_EQ(lessonSeen, c.today ? TodaysLesson() : kPickedLesson);
  }
}

TEST_F(Runs, FlagsBitsWithoutMeaningSurviveARun) {
  const uint32_t stored = kDefaultFlags | kBitsWithoutMeaning;
  StoreNumber(u"Flags", stored);
  EXPECT_EQ(RunWith(u"",
                    [&] {
                      Key(kKeyNext);
                      Key(kKeyRight);
                      // The final check allows one added bit and no other change, so whatever
                      // command 122 does to Flags, its second call has to undo.
                      Command(122);
                      Command(122);
                      Tap(View().left + 2, View().top + 2);
                    }),
            0);
  auto flags = Stored(u"Flags");
  ASSERT_TRUE(flags);
  EXPECT_EQ(flags->bytes, NumberBytes(stored | kFlagChosenByHand));
}

TEST_F(Runs, TheWindowHasAScrollBarOnlyWhenFlagsAskForOne) {
  for (uint32_t bits : {0x00u, 0x40u, 0x80u, 0xc0u}) {
    SCOPED_TRACE(bits);
    ForgetSettings();
    // The default's own scroll bar bits are cleared first, so that `bits` alone decides. Either
    // 0x40 or 0x80 is enough for a bar.
    StoreNumber(u"Flags", (kDefaultFlags & ~kFlagScrollBarMask) | bits);
    bool barAtStart = false, barAtEnd = false;
    EXPECT_EQ(RunWith(u"",
                      [&] {
                        barAtStart = !window_->scrollBar.isNull();
                        Key(kKeyDown);
                        Key(kKeyNext);
                        barAtEnd = !window_->scrollBar.isNull();
                      }),
              0);
    EXPECT_EQ(barAtStart, bits != 0);
    EXPECT_EQ(barAtEnd, bits != 0);
  }
}

TEST_F(Runs, TheFullScreenOptionDecidesTheWindowsScreenMode) {
  for (uint32_t option : {0u, 1u}) {
    SCOPED_TRACE(option);
    ForgetSettings();
    StoreSharedOption(u"FullScreen", option);
    // Starts as the wrong answer: for option 1 it is false and must turn true, so a callback that
    // never runs is noticed.
    bool fullScreen = !option;
    EXPECT_EQ(RunWith(u"", [&] { fullScreen = IsWindowFullScreen(window_); }), 0);
    EXPECT_EQ(fullScreen, option != 0);
  }
}

// A gutter no window could hold, or one below 0, does not overflow the
// text-area and tap arithmetic; it counts as none.
TEST_F(Runs, AGutterOutsideAnyWindowsSizeIsHeldToIt) {
  // Values are taken as signed 32-bit numbers and held to 0..32767: 0x80000000 is negative and
  // gives 0, 40000 gives 32767, and 12 stays as it is.
  const struct {
    uint32_t stored;
    int32_t gutter;
  } cases[] = {{0x7fffffff, 32767}, {0x80000000, 0}, {40000, 32767}, {static_cast<uint32_t>(-100), 0}, {12, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ForgetSettings();
    StoreSharedOption(u"SurroundingGutter", c.stored);
    EXPECT_EQ(RunWith(u"",
                      [&] {
                        EXPECT_EQ(g_app.gutter, c.gutter);
                        View().paintedRows = 9;
                        Send(kMsgSize, 0, static_cast<intptr_t>(MakeParam(300, 400)));
                        Tap(View().left + 5, View().top + 5);
                        Tap(0, 0);
                      }),
              0);
  }
}

TEST(ReaderShortcuts, TableThreeHoldsTheShortcutsTheMenuShows) {
  const ResourceTable* previous = SetResourceTable(BuiltInResources());
  AcceleratorTable* table = LoadAcceleratorTable(3);
  // Put back before the first assertion, because a failing ASSERT leaves the test at once and
  // would otherwise leave the built-in table installed.
  SetResourceTable(previous);
  ASSERT_NE(table, nullptr);
  const struct {
    uint8_t modifiers;
    uint16_t key;
    uint16_t command;
  } shortcuts[] = {{kModControl, 'F', 40006}, {kModControl, kKeyHome, 108}, {kModControl, 'D', 119},
                   {kModAlt, kKeyF3, 116},     {0, kKeyF3, 117},              {kModControl, 'Q', 40005}};
  for (const auto& s : shortcuts) {
    SCOPED_TRACE(s.command);
    // Counting, rather than stopping at the first match, makes a duplicate entry fail too.
    // Modifiers must be equal, which keeps F3 (117) apart from Alt+F3 (116).
    int found = 0;
    for (const Accelerator& a : table->entries)
      found += a.modifiers == s.modifiers && a.key == s.key && a.command == s.command;
    EXPECT_EQ(found, 1);
  }
  DestroyAcceleratorTable(table);
}

// Output and exit status of the built reader with `arguments`, without a
// display to open a window on.
std::pair<std::string, int> RunReader(const std::string& arguments) {
  // The xcb platform needs an X display and both display variables are removed, so an option that
  // tried to open a window would fail. Error output is merged in, so it shows up in the returned
  // text.
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '" DOVREL_READER_PATH "' " +
                        arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {"", -1};
  std::string out;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  // The output is read to its end first, so the child is not cut off while writing. WEXITSTATUS
  // has a meaning only after a normal exit; death by a signal is reported as -1.
  int status = pclose(pipe);
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(ReaderCommandLine, HelpAndVersionPrintAndExitWithoutAWindow) {
  auto [help, helpStatus] = RunReader("--help");
  EXPECT_EQ(helpStatus, 0);
  EXPECT_NE(help.find("usage: dovrel"), std::string::npos) << help;
  EXPECT_NE(help.find("--today"), std::string::npos) << help;

  auto [version, versionStatus] = RunReader("--version");
  EXPECT_EQ(versionStatus, 0);
  // With position 0, rfind can match only at the start. The prefix is 7 characters long, so index
  // 7 is where the version number begins.
  EXPECT_EQ(version.rfind("Dovrel ", 0), 0u) << version;
  ASSERT_GT(version.size(), 8u);
  EXPECT_TRUE(version[7] >= '0' && version[7] <= '9') << version;
}

}  // namespace
