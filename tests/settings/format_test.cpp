// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's text: every value comes back as stored, and a file
// edited by hand is read as the registry editor would.
#include "platform/registry_format.h"
#include "tests/settings/settings_fixture.h"

namespace dovrel {

namespace {

using SettingsFileText = SettingsTest;

// Values are set through the fixture's store, or put straight into the file behind it, and the
// result is judged on the file's text, parsed again or compared whole. What a setter changes
// reaches file_.text when Saved runs, so a test that inspects the text calls that first. PutInFile
// goes behind the store, so a Restart has to follow for the store to read the file again.
const char16_t kKey[] = u"Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)";

std::string Saved(SettingsStore& store) {
  std::string reason;
  EXPECT_EQ(store.Save(&reason), SettingsSaved::kSaved) << reason;
  return reason;
}

// Values of every form an earlier run or a hand left, through a run that
// reads the file and saves one value of its own.
TEST_F(SettingsFileText, EveryTypeComesBackAsStoredByTheNextRun) {
  // Unterminated, Odd, Lone surrogate and ShortNumber do not fit their declared type: text with no
  // closing NUL, half a character, 0xD800 alone, a number of two bytes. Their bytes must still
  // come back unrepaired.
  const struct {
    const char16_t* name;
    uint32_t type;
    Bytes data;
  } cases[] = {
      {u"FontName", kRegistryText, TextBytes(u"Ezra SIL \"quoted\" \\ \u05D0 \U0001D11E")},
      {u"Flags", kRegistryNumber, {0x40, 0x00, 0x14, 0xd1}},
      {u"Bookmarks", kRegistryBytes, {0x0c, 0x00, 0x03, 0x00, 0x00, 0x00}},
      {u"Empty", kRegistryBytes, {}},
      {u"Unterminated", kRegistryText, {0x41, 0x00}},
      {u"Odd", kRegistryText, {0x41}},
      {u"Lone surrogate", kRegistryText, {0x00, 0xD8, 0, 0}},
      {u"Lines", kRegistryText, TextBytes(u"one\ntwo")},
      {u"ShortNumber", kRegistryNumber, {1, 2}},
      {u"Other", 7, {1, 0, 0, 0}},
      {u"LongBytes", kRegistryBytes, Bytes(100, 0xab)},
  };
  for (const auto& c : cases) PutInFile(file_, kKey, RegistryValue{c.name, c.type, c.data});
  installed_.Restart();
  // Lesson is not in the table, so this write cannot overwrite a case, and a mismatch below means
  // the save did not carry a value through.
  store_.SetNumber(u"Lesson", 5);
  Saved(store_);
  for (const auto& c : cases) {
    // The trace takes the first three characters, so a name added to the table needs at least
    // three, as "Odd" has, or the range runs past its text.
    SCOPED_TRACE(std::string(c.name, c.name + 3));
    std::optional<RegistryValue> value = ValueInFile(file_, kKey, c.name);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, c.type);
    EXPECT_EQ(value->data, c.data);
  }
  RegistryData parsed;
  std::vector<SkippedLine> skipped;
  std::string reason;
  ASSERT_TRUE(ParseRegistryText(*file_.text, &parsed, &skipped, &reason)) << reason;
  // The message is built only when the check fails, so skipped[0] is not touched while the list is
  // empty.
  EXPECT_TRUE(skipped.empty()) << skipped[0].line << ": " << skipped[0].reason;
}

TEST_F(SettingsFileText, TheFileIsTheRegistryEditorsLayout) {
  store_.SetText(u"FontName", u"Ezra SIL");
  store_.SetNumber(u"FontSize", 13);
  store_.SetBytes(u"Bookmarks", {0x0c, 0x00, 0x03, 0x00});
  Saved(store_);
  // Values stand in the order they were set. A number is eight lower-case hex digits, so 13
  // becomes 0000000d.
  EXPECT_EQ(*file_.text,
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)]\n"
            "\"FontName\"=\"Ezra SIL\"\n"
            "\"FontSize\"=dword:0000000d\n"
            "\"Bookmarks\"=hex:0c,00,03,00\n");
}

TEST_F(SettingsFileText, AHandEditedFileIsReadAsTheEditorWouldReadIt) {
  file_.text =
      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
      "; the shared options\r\n"
      "[hkey_current_user\\SOFTWARE\\quenmarsh]\r\n"
      "\"FullScreen\"=dword:1\r\n"
      "\"Wrapped\"=hex:01,02,\\\r\n"
      "  03,04\r\n"
      "@=\"default\"\r\n"
      "[HKEY_CURRENT_USER\\Software\\X]\n\"A\"=dword:1\n\"B\"=dword:2\n"
      "[hkey_current_user\\SOFTWARE\\x]\n\"a\"=dword:3\n";
  EXPECT_EQ(store_.NumberIn(u"software\\Quenmarsh", u"fullscreen"), 1u);
  EXPECT_EQ(store_.NumberIn(u"Software\\X", u"A"), 3u) << "the later spelling wins";
  // B stands only in the first X section, so the second section adds to it value by value and does
  // not replace it.
  EXPECT_EQ(store_.NumberIn(u"Software\\X", u"b"), 2u);
  Saved(store_);
  const struct {
    const char16_t* key;
    const char16_t* name;
    Bytes data;
  } cases[] = {
      {u"software\\Quenmarsh", u"Wrapped", {1, 2, 3, 4}},
      {u"software\\Quenmarsh", u"", TextBytes(u"default")},
  };
  for (const auto& c : cases) {
    std::optional<RegistryValue> value = ValueInFile(file_, c.key, c.name);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->data, c.data);
  }
  EXPECT_EQ(file_.text->find("[hkey_current_user\\SOFTWARE\\x]"), std::string::npos)
      << "the two spellings of X are written as one section";
}

// Each value reads in its own form, and as none where it is not.
TEST_F(SettingsFileText, ValuesReadAsTheirFormAndMissingOnesAsNone) {
  EXPECT_FALSE(store_.Number(u"Lesson"));
  EXPECT_FALSE(store_.Text(u"Lesson"));
  EXPECT_FALSE(store_.Bytes(u"Lesson"));
  EXPECT_FALSE(store_.NumberIn(u"Software\\Elsewhere", u"Lesson"));
  store_.SetNumber(u"Lesson", 0x0102);
  store_.SetText(u"FontName", u"Serif");
  EXPECT_EQ(store_.Number(u"Lesson"), 0x0102u);
  // Bytes gives the raw form whatever the type: 0x0102 is held low byte first, as 02 01 00 00.
  EXPECT_EQ(store_.Bytes(u"Lesson"), (Bytes{2, 1, 0, 0}));
  EXPECT_EQ(store_.Text(u"FontName"), u"Serif");
  EXPECT_EQ(store_.Bytes(u"FontName"), TextBytes(u"Serif"));
  EXPECT_FALSE(store_.NumberIn(u"Software\\Elsewhere", u"Lesson")) << "a value is of its own key";
}

}  // namespace

}  // namespace dovrel
