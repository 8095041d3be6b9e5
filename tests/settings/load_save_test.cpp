// SPDX-License-Identifier: GPL-3.0-or-later
// What a run reads from the settings store at start and leaves in it at exit.
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>

#include "platform/heap.h"
#include "tests/support/test_surface.h"
#include "shell/settings.h"
#include "tests/settings/settings_fixture.h"
#include "tests/support/failing_heap.h"
#include "view/article_view.h"

namespace dovrel {

namespace {

// Each test plays one or more runs: it seeds the settings file in memory, loads it into app_,
// changes app_ as a user would, saves, and reads the file back through Stored. The state reaches
// the file in a single replace at exit, and only the first save after a load makes one. Tests that
// need a file or host of special behaviour build their own store and load through LoadFrom, and
// must point app_.settings back at the fixture's store before they end.
std::u16string FaceName(const AppState& app) { return std::u16string(app.font.faceName); }

using Settings = SettingsTest;

TEST_F(Settings, FirstRunStartsFromDefaultsAndSavesWhatItHasInOneWrite) {
  Load();
  EXPECT_EQ(FaceName(app_), u"");
  EXPECT_EQ(app_.font.size, 0);
  EXPECT_EQ(app_.font.fontBase, 1488);
  EXPECT_EQ(app_.flags, kDefaultFlags);
  EXPECT_EQ(app_.currentLesson, 0);
  EXPECT_EQ(app_.searchString[0], 0);
  EXPECT_TRUE(app_.bookmarks.empty());
  EXPECT_EQ(file_.replaces, 0) << "nothing is written while the program runs";

  app_.currentLesson = 17;
  EXPECT_EQ(Save(), 1);
  EXPECT_EQ(host_.quitCodes, std::vector<int>{0});
  EXPECT_TRUE(host_.questions.empty());
  uint32_t type = 0;
  EXPECT_EQ(Stored(u"Flags", &type), NumberBytes(kDefaultFlags));
  EXPECT_EQ(type, kRegistryNumber);
  EXPECT_EQ(Stored(u"FontAsciiBase"), NumberBytes(1488));
  EXPECT_EQ(Stored(u"Lesson"), NumberBytes(17));
  // An empty bookmark list is still written, as its closing 0 alone, while the empty values
  // checked below are left out of the file.
  EXPECT_EQ(Stored(u"Bookmarks", &type), (Bytes{0, 0}));
  EXPECT_EQ(type, kRegistryBytes);
  ASSERT_TRUE(Stored(u"Program Path", &type));
  EXPECT_EQ(type, kRegistryText);
  for (const char16_t* absent : {u"FontName", u"SearchString", u"FontSize", u"LastPosition"})
    EXPECT_FALSE(Stored(absent)) << std::string(absent, absent + std::char_traits<char16_t>::length(absent));

  // The fixture's TearDown saves once more after every test, so a repeated save has to quit again
  // without touching the file.
  EXPECT_EQ(Save(), 0) << "only the first save after a load writes";
  EXPECT_EQ(host_.quitCodes, (std::vector<int>{0, 0}));
}

TEST_F(Settings, StoredValuesAreReadAsTheStoreHoldsThem) {
  std::u16string face40;
  for (int i = 0; i < 40; ++i) face40.push_back(static_cast<char16_t>(u'A' + i % 26));
  Bytes search50;
  // The bytes run from 0x61 to 0x7b and none is 0, so the strlen below can only stop at a NUL the
  // load itself put after 33 bytes.
  for (int i = 0; i < 50; ++i) search50.push_back(static_cast<uint8_t>(0x61 + i % 27));
  // Text is turned into a number by taking each character minus '0' as a digit. "12a" gives 1,
  // then 12, then 12 * 10 + 49 = 169, as 'a' is 49 above '0'. In the odd-length case the lone last
  // byte is no whole character, which leaves "97". For the lesson, 0x10032 keeps 0x0032, which is
  // 50.
  const struct {
    const char* name;
    const char16_t* value;
    uint32_t type;
    Bytes bytes;
    std::function<void()> check;
  } cases[] = {
      {"number as text", u"FontAsciiBase", kRegistryText, TextBytes(u"1488"), [this] { EXPECT_EQ(app_.font.fontBase, 1488); }},
      {"number as text, a letter taken as a digit", u"FontAsciiBase", kRegistryText, TextBytes(u"12a"),
       [this] { EXPECT_EQ(app_.font.fontBase, 169); }},
      {"number as text of odd length", u"FontAsciiBase", kRegistryBytes, {'9', 0, '7', 0, '1'},
       [this] { EXPECT_EQ(app_.font.fontBase, 97); }},
      {"number as empty text", u"FontAsciiBase", kRegistryText, {}, [this] { EXPECT_EQ(app_.font.fontBase, 0); }},
      {"lesson keeps its low 16 bits", u"Lesson", kRegistryNumber, NumberBytes(0x10032),
       [this] { EXPECT_EQ(app_.currentLesson, 50); }},
      {"face of 40 characters", u"FontName", kRegistryText, TextBytes(face40),
       [&] { EXPECT_EQ(FaceName(app_), face40.substr(0, 31)); }},
      {"face without its NUL", u"FontName", kRegistryText, {'S', 0, 'e', 0}, [this] { EXPECT_EQ(FaceName(app_), u"Se"); }},
      {"face ends at its NUL", u"FontName", kRegistryText, {'S', 0, 0, 0, 'e', 0, 0, 0},
       [this] { EXPECT_EQ(FaceName(app_), u"S"); }},
      {"search string of 50 bytes", u"SearchString", kRegistryBytes, search50,
       [&] {
         EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(app_.searchString)), 33u);
         EXPECT_EQ(std::memcmp(app_.searchString, search50.data(), 33), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The file's text and what the store read from it both have to go, or a value of the case
    // before could carry over into this one.
    file_.text.reset();
    installed_.Restart();
    Store(c.value, c.type, c.bytes);
    Load();
    c.check();
    Save();
  }
}

TEST_F(Settings, EmptyValuesAtExitLeaveTheStoredOnesAlone) {
  const Bytes search{'a', 'b', 'c', 0};
  Store(u"SearchString", kRegistryBytes, search);
  StoreNumber(u"FontSize", 24);
  StoreNumber(u"Lesson", 77);
  StoreNumber(u"LastPosition", 5);
  Store(u"FontName", kRegistryText, TextBytes(u"Serif"));
  Load();
  // The values are emptied after the load, so the run did hold them. At exit an empty text or a 0
  // counts as nothing to store, and the file keeps its old value. Clearing the first character is
  // enough to empty a text.
  app_.searchString[0] = 0;
  app_.font.size = 0;
  app_.font.faceName[0] = 0;
  app_.currentLesson = 0;
  Save();
  EXPECT_EQ(Stored(u"SearchString"), search);
  EXPECT_EQ(Stored(u"FontSize"), NumberBytes(24));
  EXPECT_EQ(Stored(u"Lesson"), NumberBytes(77));
  EXPECT_EQ(Stored(u"LastPosition"), NumberBytes(5)) << "no view, no position written";
  EXPECT_EQ(Stored(u"FontName"), TextBytes(u"Serif"));
}

TEST_F(Settings, LastPositionIsTheViewsTopLineAtExit) {
  StoreNumber(u"LastPosition", 3);
  Load();
  EXPECT_EQ(app_.lastPosition, 3);
  Surface* surface = CreateTestSurface();
  app_.articleView = CreateArticleView(surface, nullptr, app_.font, 64);
  ASSERT_NE(app_.articleView, nullptr);
  // 7 differs from the 3 that was loaded, so the value found at the end must come from the view
  // and not from app_.lastPosition.
  app_.articleView->topRow = 7;
  Save();
  EXPECT_EQ(app_.articleView, nullptr) << "the save releases the view";
  // The surface is destroyed only after the save has released the view made on it; the other order
  // would leave a view on a dead surface.
  DestroyTestSurface(surface);
  EXPECT_EQ(Stored(u"LastPosition"), NumberBytes(7));
}

TEST_F(Settings, BookmarksAreStoredInOrderAndReadBack) {
  Load();
  app_.bookmarks = {12, 3};
  Save();
  EXPECT_TRUE(app_.bookmarks.empty());
  // Each entry is two bytes, low byte first, and a 0 entry closes the list: 12 is 0C 00, 3 is 03
  // 00, then 00 00. The entries are not sorted.
  EXPECT_EQ(Stored(u"Bookmarks"), (Bytes{0x0C, 0x00, 0x03, 0x00, 0x00, 0x00}));
  Load();
  EXPECT_EQ(app_.bookmarks, (std::vector<uint16_t>{12, 3}));
}

TEST_F(Settings, StoredBookmarkValuesAreReadWithinTheirBytes) {
  // Only whole pairs of bytes count, the last pair is taken as the closing 0 whatever it holds,
  // and an earlier 0 ends the list. Thus 0C 00 03 00 00 has two whole pairs, the second is given
  // up as the closing one, and 12 alone remains. The next save writes the list with a proper
  // closing 0.
  const struct {
    const char* name;
    Bytes stored;
    std::vector<uint16_t> entries;
    Bytes written;                  // at the next exit
  } cases[] = {
      {"two zero bytes: a list of none", {0, 0}, {}, {0, 0}},
      {"empty value", {}, {}, {0, 0}},
      {"one byte", {0x0C}, {}, {0, 0}},
      {"odd length", {0x0C, 0, 0x03, 0, 0}, {12}, {0x0C, 0, 0, 0}},
      {"no closing 0", {0x0C, 0, 0x03, 0}, {12}, {0x0C, 0, 0, 0}},
      {"a 0 before the end", {0x0C, 0, 0, 0, 0x03, 0, 0, 0}, {12}, {0x0C, 0, 0, 0}},
      {"a clean list of three", {0x05, 0, 0xF5, 0, 0x01, 0, 0, 0}, {5, 245, 1}, {0x05, 0, 0xF5, 0, 0x01, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store(u"Bookmarks", kRegistryBytes, c.stored);
    Load();
    EXPECT_EQ(app_.bookmarks, c.entries);
    Save();
    EXPECT_EQ(Stored(u"Bookmarks"), c.written);
  }
}

// The run ends in the out-of-memory path, so a death test's child runs it
// and says on stderr what it was asked, what it saved and how it quit.
struct TellingHost : FakeHost {
  TellingHost() : FakeHost(nullptr) {}
  Answer Ask(std::u16string_view text, std::u16string_view caption, QuestionButtons buttons, QuestionIcon icon) override {
    std::fprintf(stderr, "asked: %s (%s)\n", Narrow(text).c_str(), Narrow(caption).c_str());
    return FakeHost::Ask(text, caption, buttons, icon);
  }
  // The base is not called, so quitCodes stays empty here; the printed line is the only record of
  // the quit.
  void Quit(int code) override { std::fprintf(stderr, "quit %d\n", code); }
  // Each unit is cut to one char, which keeps ASCII text only. That is enough for the English
  // message the test expects.
  static std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }
};
// The bytes are printed before the base stores them, so the line shows what was handed over and
// where in the sequence it came.
struct TellingFile : MemorySettingsFile {
  bool Replace(const std::string& bytes, std::string* reason) override {
    std::fprintf(stderr, "saved: %s\n", bytes.c_str());
    return MemorySettingsFile::Replace(bytes, reason);
  }
};

// The allocation refused is the first after the cue; the new-handler never returns.
void RefuseAnAllocation() {
  // Calling the operators directly matters: a compiler may leave out a new-expression paired with
  // its delete, but not these calls.
  RefuseNewAfter(0);
  ::operator delete(::operator new(64));
}

TEST_F(Settings, OutOfMemoryTellsTheUserThenSavesAndEndsTheRun) {
  TellingFile file;
  file.text = SettingsText({"\"Lesson\"=dword:00000032"});
  SettingsStore store(&file, kSettingsKey);
  LoadFrom(store);
  // This change is made in memory only, so finding it in the saved text shows that the abort path
  // stores the current state and not just what was loaded.
  app_.flags |= kFlagReverse;
  TellingHost host;
  // The statement runs in a child process, so the parent's app_ stays loaded and unsaved. The
  // pattern is anchored at both ends to fix the order of question, save and quit, and to allow no
  // other output before or after them.
  EXPECT_EXIT(
      {
        OutOfMemoryAbort abort(app_, host);
        RefuseAnAllocation();
      },
      testing::ExitedWithCode(kOutOfMemoryExit),
      "^asked: There is not enough memory, aborting \\(Error\\)\n"
      "saved: .*\"Lesson\"=dword:00000032\n.*\"Flags\"=dword:d1140840\n.*"
      "quit 0\n$");
  // The local store and file are gone by the time TearDown saves through app_.settings, so the
  // pointer must go back to the fixture's store here.
  app_.settings = &store_;
}

// A run whose values cannot reach the file says so once on stderr and once
// in a message box, and leaves the file as it was.
TEST_F(Settings, ASaveThatCannotBeWrittenIsToldAndTheFileKeptWhole) {
  const struct {
    const char* name;
    bool unreadable;
    bool refuseWrites;
    const char16_t* reason;
  } cases[] = {
      {"the disk is full", false, true, u"No space left on device"},
      {"the file could not be read at start", true, false, u"Permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_ = FakeHost(nullptr);
    file_ = MemorySettingsFile{};
    installed_.Restart();
    // The value is stored before the refusals are switched on, because Store itself saves and
    // expects that to succeed.
    StoreNumber(u"Lesson", 50);
    const std::string before = *file_.text;
    file_.unreadable = c.unreadable;
    file_.refuseWrites = c.refuseWrites;
    // Capturing starts before the load, as a file that cannot be read is already reported there.
    testing::internal::CaptureStderr();
    Load();
    app_.currentLesson = 51;
    Save();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(*file_.text, before);
    EXPECT_TRUE(file_.copies.empty());
    EXPECT_NE(said.find("could not be saved to memory/registry.reg"), std::string::npos) << said;
    ASSERT_EQ(host_.questions.size(), 1u);
    const FakeHost::Question& q = host_.questions[0];
    EXPECT_EQ(q.caption, u"Error");
    EXPECT_EQ(q.buttons, QuestionButtons::kOk);
    EXPECT_EQ(q.icon, QuestionIcon::kError);
    EXPECT_NE(q.text.find(u"memory/registry.reg"), std::u16string::npos);
    EXPECT_NE(q.text.find(c.reason), std::u16string::npos);
    // The run still quits with 0; a failed save does not keep the program open or change its code.
    EXPECT_EQ(host_.quitCodes, std::vector<int>{0});
  }
}

}  // namespace

}  // namespace dovrel
