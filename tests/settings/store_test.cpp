// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store over its file: read once, written once per commit, and
// what it makes of files that are not quite its own.
#include "platform/registry_format.h"
#include "shell/settings.h"
#include "tests/settings/settings_fixture.h"

namespace dovrel {

namespace {

// The store of the fixture's file.
class StoreOverItsFile : public SettingsTest {
 protected:
  // A missing value reads as -1, which none of the numbers expected in these tests equals.
  int32_t Number(const char16_t* name) { return static_cast<int32_t>(store_.Number(name).value_or(-1)); }
};

// Works for ASCII only, as the high byte is always written as 0: 'L' becomes 4C 00, or 00 4C when
// big-endian. Without the mark, the reader has only the text itself to tell the byte order from.
std::string Utf16(const std::string& ascii, bool bigEndian, bool marked) {
  std::string out = marked ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (char c : ascii) {
    out += bigEndian ? '\0' : c;
    out += bigEndian ? c : '\0';
  }
  return out;
}

TEST_F(StoreOverItsFile, TheFileIsReadOnceAndWrittenOncePerCommit) {
  file_.text = SettingsText({"\"Lesson\"=dword:00000032"});
  // The text was put in after the store was made and without a Restart, yet 50 is found: the store
  // reads its file at first use, not when it is built.
  EXPECT_EQ(Number(u"Lesson"), 50);
  for (uint32_t n = 1; n <= 5; ++n) store_.SetNumber(u"Lesson", n);
  // The value comes from memory, since the counts below show one read in all and no replace yet.
  EXPECT_EQ(Number(u"Lesson"), 5);
  EXPECT_EQ(file_.reads, 1);
  EXPECT_EQ(file_.replaces, 0);
  std::string reason;
  ASSERT_EQ(store_.Save(&reason), SettingsSaved::kSaved);
  EXPECT_EQ(file_.replaces, 1);
  EXPECT_NE(file_.text->find("\"Lesson\"=dword:00000005"), std::string::npos) << *file_.text;
}

TEST_F(StoreOverItsFile, ValuesTheRunDidNotWriteKeepTheirStoredForm) {
  // Several of these have a more usual spelling that a rewrite could slip into: hex(1) without a
  // NUL could become quoted text, and the two-byte hex(4) a full dword. A value the run did not
  // set must keep its bytes and its type.
  const std::vector<std::string> kept = {
      "\"Odd\"=hex(7):41,00,00,00,00,00",
      "\"NoNul\"=hex(1):53,00,65,00",
      "\"Short\"=hex(4):01,02",
      "\"Nothing\"=hex:",
      "\"Quoted \\\"name\\\"\"=\"a\\\\b\"",
      "@=\"default\"",
  };
  std::vector<std::string> lines = kept;
  lines.push_back("\"Flags\"=dword:00000001");
  file_.text = SettingsText(lines) + "\n[HKEY_CURRENT_USER\\software\\Quenmarsh]\n\"FullScreen\"=dword:00000001\n";
  Load();
  app_.flags = 0x20;
  Save();
  // The newline is part of the search so that the whole end of the line is compared;
  // "Nothing"=hex: would otherwise also match a line with bytes after it.
  for (const std::string& line : kept) EXPECT_NE(file_.text->find(line + "\n"), std::string::npos) << line;
  EXPECT_NE(file_.text->find("\"Flags\"=dword:00000020\n"), std::string::npos) << *file_.text;
  EXPECT_EQ(store_.NumberIn(kSharedOptionsKey, u"FullScreen"), 1u);
}

TEST_F(StoreOverItsFile, NamesAreComparedIgnoringCase) {
  // Key and value names both differ in case from what is asked for, and the Latin, Greek and
  // Cyrillic names fail if only ASCII letters are folded.
  file_.text =
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\SOFTWARE\\TARNWICK\\dovrel - 5769 (HEB zovu)]\n"
      "\"FLAGS\"=dword:00000004\n\"ÄÖÉ\"=dword:00000001\n\"ΣΔ\"=dword:00000002\n\"ЖЁ\"=dword:00000003\n";
  EXPECT_EQ(Number(u"flags"), 4);
  EXPECT_EQ(Number(u"äöé"), 1);
  EXPECT_EQ(Number(u"σδ"), 2);
  EXPECT_EQ(Number(u"жё"), 3);
  // Setting under another spelling must change the stored FLAGS value, so that either spelling
  // reads 8 afterwards.
  store_.SetNumber(u"Flags", 8);
  EXPECT_EQ(Number(u"FLAGS"), 8);
}

// One line the store cannot read costs that line alone: it is named on
// stderr, the file as it was is kept beside it, and every other value stays.
TEST_F(StoreOverItsFile, ABadLineIsSkippedAndEveryGoodValueKept) {
  const struct {
    const char* name;
    std::string line;
  } cases[] = {
      {"a C-style number", "\"Lesson\"=dword:0x64"},
      {"a number of nine digits", "\"Lesson\"=dword:123456789"},
      {"an unclosed text", "\"FontName\"=\"Serif"},
      {"a bad byte", "\"SearchString\"=hex:61,zz,00"},
      {"a stray word", "Lesson 100"},
      {"a delete entry", "\"Lesson\"=-"},
      {"another root's key", "[HKEY_LOCAL_MACHINE\\Software]\n\"Lesson\"=dword:00000064\n"
                             "[HKEY_CURRENT_USER\\Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new file object also empties the list of copies, so that exactly one is expected per case.
    file_ = MemorySettingsFile{};
    file_.text = SettingsText({"\"Flags\"=dword:00000004", c.line, "\"Bookmarks\"=hex:0c,00,03,00,00,00"});
    const std::string original = *file_.text;
    testing::internal::CaptureStderr();
    Load();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("line 5 skipped"), std::string::npos) << said;
    EXPECT_EQ(app_.flags, 4u);
    EXPECT_EQ(app_.bookmarks.size(), 2u);
    // No part of a bad line may be used: 123456789 cut to eight digits, for instance, would show
    // up here as a lesson other than 0.
    EXPECT_EQ(app_.currentLesson, 0);
    EXPECT_EQ(file_.copies, std::vector<std::string>{original});
    Save();
    EXPECT_EQ(Stored(u"Bookmarks"), (Bytes{0x0C, 0, 0x03, 0, 0, 0}));
  }
}

TEST_F(StoreOverItsFile, ValuesMayBeFollowedByAComment) {
  file_.text = SettingsText({"\"Lesson\"=dword:00000064 ; picked by hand", "\"FontName\"=\"Serif\" ;face",
                             "\"Bookmarks\"=hex:0c,00,\\", "  03,00,00,00   ; two"});
  testing::internal::CaptureStderr();
  Load();
  // Silence here and the empty list of copies below show that a trailing comment does not count as
  // a line that cannot be read, even after a continued hex value.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(app_.currentLesson, 100);
  EXPECT_EQ(std::u16string(app_.font.faceName), u"Serif");
  EXPECT_EQ(app_.bookmarks.size(), 2u);
  EXPECT_TRUE(file_.copies.empty());
}

TEST_F(StoreOverItsFile, AUtf16ExportIsReadAndSavedAsUtf8) {
  const std::string text = SettingsText({"\"Lesson\"=dword:00000064", "\"FontName\"=\"Serif\""});
  const struct {
    const char* name;
    bool bigEndian, marked;
  } cases[] = {{"little-endian", false, true}, {"big-endian", true, true}, {"little-endian without a mark", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    file_.text = Utf16(text, c.bigEndian, c.marked);
    Load();
    EXPECT_EQ(app_.currentLesson, 100);
    EXPECT_EQ(std::u16string(app_.font.faceName), u"Serif");
    Save();
    // Searching backwards from position 0 can match only at the very start, so this also shows
    // that no byte order mark was written.
    EXPECT_EQ(file_.text->rfind("Windows Registry Editor Version 5.00\n", 0), 0u);
  }
}

// A broken character of a UTF-16 export is a line that cannot be read, told
// and kept like any other, never silently replaced or dropped.
TEST_F(StoreOverItsFile, AUtf16ExportWithABrokenCharacterLosesThatLineAlone) {
  // The # holds the place of the character to be broken; it occurs once, so the search below finds
  // exactly that one.
  std::string text = Utf16(SettingsText({"\"Flags\"=dword:00000004", "\"FontName\"=\"S#rif\"", "\"Lesson\"=dword:00000064"}),
                           false, true);
  // The length is given because the second byte is a NUL, at which a plain literal would end.
  const size_t mark = text.find(std::string("#\0", 2));
  std::string surrogate = text;
  // The bytes 00 D8 are the unit 0xD800, low byte first. The 'r' after it is no second half of a
  // pair, so the character is broken.
  surrogate.replace(mark, 2, "\x00\xD8", 2);
  const struct {
    const char* name;
    std::string text;
    const char* said;
  } cases[] = {
      {"an unpaired surrogate", surrogate, "line 5 skipped"},
      {"an odd last byte", text.substr(0, text.size() - 2) + "\x31", "line 6 skipped"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    file_ = MemorySettingsFile{};
    file_.text = c.text;
    testing::internal::CaptureStderr();
    Load();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(app_.flags, 4u);
    // The copy holds the UTF-16 bytes as they were found, not a converted text.
    EXPECT_EQ(file_.copies, std::vector<std::string>{c.text});
  }
}

TEST_F(StoreOverItsFile, AFileThatIsNoExportIsSetAsideAndDefaultsUsed) {
  for (std::string text : {std::string("[HKEY_CURRENT_USER\\x]\n\"Lesson\"=dword:00000064\n"), std::string("\x01\x02\xff", 3),
                           std::string("")}) {
    // Starting from a new file object leaves no earlier copy, which is why the name told below
    // ends in bad-1 each time.
    file_ = MemorySettingsFile{};
    file_.text = text;
    testing::internal::CaptureStderr();
    Load();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("is damaged"), std::string::npos) << said;
    EXPECT_NE(said.find("kept as memory/registry.reg.bad-1"), std::string::npos) << said;
    EXPECT_EQ(file_.copies, std::vector<std::string>{text});
    EXPECT_EQ(app_.currentLesson, 0);
    EXPECT_EQ(app_.flags, kDefaultFlags);
    // The old content is kept as a copy by now, so this save may replace the file, unlike one
    // after a file that could not be read.
    EXPECT_EQ(Save(), 1);
    EXPECT_EQ(Stored(u"Flags"), NumberBytes(kDefaultFlags));
  }
}

TEST_F(StoreOverItsFile, AnUnreadableFileIsLeftAsItIs) {
  file_.text = SettingsText({"\"Lesson\"=dword:00000064"});
  file_.unreadable = true;
  testing::internal::CaptureStderr();
  Load();
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot be read (Permission denied); it is left as it is"), std::string::npos) << said;
  EXPECT_TRUE(file_.copies.empty());
  std::string reason;
  // The store never learned what the file holds, so writing its own values would throw the others
  // away; it refuses and makes no replace.
  EXPECT_EQ(store_.Save(&reason), SettingsSaved::kNotSaved);
  EXPECT_EQ(file_.replaces, 0);
}

// When the file as it was cannot be copied, nothing of it is dropped: it is
// left as it stands, as an unreadable file is, and the save says why.
TEST_F(StoreOverItsFile, WithNoRoomForItsCopyAFileIsLeftAsItIs) {
  struct NoRoomForCopies : MemorySettingsFile {
    bool KeepCopy(std::string*, std::string* reason) override {
      // The comma expression sets the reason first and then returns false.
      return *reason = "No space left on device", false;
    }
  };
  // Saving over either text would lose something: the whole of the first, and the one unreadable
  // line of the second.
  for (const std::string& text : {std::string("no export at all"), SettingsText({"\"Lesson\"=dword:0x64"})}) {
    SCOPED_TRACE(text);
    NoRoomForCopies file;
    file.text = text;
    // The fixture's store is tied to its own file, so the file that refuses copies needs a store
    // of its own, new for each case.
    SettingsStore store(&file, kSettingsKey);
    host_ = FakeHost(nullptr);
    testing::internal::CaptureStderr();
    LoadFrom(store);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no copy of it could be kept (No space left on device), so it is left as it is"),
              std::string::npos) << said;
    SaveSettingsAndQuit(app_, host_);
    // The pointer goes back before the ASSERT below, which leaves the test when it fails; TearDown
    // would then save through a store that no longer exists.
    app_.settings = &store_;
    EXPECT_EQ(file.replaces, 0);
    EXPECT_EQ(*file.text, text);
    ASSERT_EQ(host_.questions.size(), 1u);
    EXPECT_NE(host_.questions[0].text.find(u"so it is left as it is"), std::u16string::npos);
  }
}

}  // namespace

}  // namespace dovrel
