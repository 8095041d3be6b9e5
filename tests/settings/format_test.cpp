// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's text: every value comes back as stored, and a file
// edited by hand is read as the registry editor would.
#include "platform/registry_format.h"
#include "tests/settings/settings_fixture.h"

namespace {

using SettingsFileText = SettingsTest;

int Set(const char16_t* path, const char16_t* name, uint32_t type, const Bytes& data) {
  RegistryKey* key = nullptr;
  if (CreateRegistryKey(path, &key) != kRegistryOk) return kRegistryMissing;
  int r = SetRegistryValue(key, name, type, data.data(), static_cast<uint32_t>(data.size()));
  CloseRegistryKey(key);
  return r;
}

int Get(const char16_t* path, const char16_t* name, uint32_t* type, Bytes* data) {
  RegistryKey* key = nullptr;
  if (OpenRegistryKeyToRead(path, &key) != kRegistryOk) return kRegistryMissing;
  uint32_t size = 0;
  int r = QueryRegistryValue(key, name, type, nullptr, &size);
  data->resize(size);
  if (r == kRegistryOk) r = QueryRegistryValue(key, name, type, data->data(), &size);
  CloseRegistryKey(key);
  return r;
}

std::string Commit() {
  std::string reason;
  EXPECT_EQ(CommitRegistry(&reason), kRegistryOk) << reason;
  return reason;
}

const char16_t kKey[] = u"Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)";

TEST_F(SettingsFileText, EveryTypeComesBackAsStoredByTheNextRun) {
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
  for (const auto& c : cases) ASSERT_EQ(Set(kKey, c.name, c.type, c.data), kRegistryOk);
  Commit();
  installed_.Restart();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name, c.name + 3));
    uint32_t type = 0;
    Bytes data;
    ASSERT_EQ(Get(kKey, c.name, &type, &data), kRegistryOk);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(data, c.data);
  }
  RegistryData parsed;
  std::vector<SkippedLine> skipped;
  std::string reason;
  ASSERT_TRUE(ParseRegistryText(*file_.text, &parsed, &skipped, &reason)) << reason;
  EXPECT_TRUE(skipped.empty()) << skipped[0].line << ": " << skipped[0].reason;
}

TEST_F(SettingsFileText, TheFileIsTheRegistryEditorsLayout) {
  Set(kKey, u"FontName", kRegistryText, TextBytes(u"Ezra SIL"));
  Set(kKey, u"FontSize", kRegistryNumber, NumberBytes(13));
  Set(kKey, u"Bookmarks", kRegistryBytes, {0x0c, 0x00, 0x03, 0x00});
  Commit();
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
  const struct {
    const char16_t* key;
    const char16_t* name;
    Bytes data;
  } cases[] = {
      {u"software\\Quenmarsh", u"fullscreen", {1, 0, 0, 0}},
      {u"software\\Quenmarsh", u"Wrapped", {1, 2, 3, 4}},
      {u"software\\Quenmarsh", u"", TextBytes(u"default")},
      {u"Software\\X", u"A", {3, 0, 0, 0}},  // the later spelling wins
      {u"Software\\X", u"b", {2, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    uint32_t type = 0;
    Bytes data;
    ASSERT_EQ(Get(c.key, c.name, &type, &data), kRegistryOk);
    EXPECT_EQ(data, c.data);
  }
  RegistryKey* key = nullptr;
  EXPECT_EQ(OpenRegistryKeyToRead(u"Software", &key), kRegistryOk) << "a key above a stored one exists";
  CloseRegistryKey(key);
  Commit();
  EXPECT_EQ(file_.text->find("[hkey_current_user\\SOFTWARE\\x]"), std::string::npos)
      << "the two spellings of X are written as one section";
}

TEST_F(SettingsFileText, MissingKeysValuesAndSmallBuffersAreReported) {
  RegistryKey* key = nullptr;
  EXPECT_EQ(OpenRegistryKeyToRead(kKey, &key), kRegistryMissing);
  EXPECT_EQ(key, nullptr);
  ASSERT_EQ(Set(kKey, u"Lesson", kRegistryNumber, NumberBytes(5)), kRegistryOk);
  ASSERT_EQ(OpenRegistryKeyToRead(kKey, &key), kRegistryOk);
  uint32_t type = 0, size = 2;
  uint8_t small[2];
  EXPECT_EQ(QueryRegistryValue(key, u"Lesson", &type, small, &size), kRegistryTooSmall);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(QueryRegistryValue(key, u"Absent", &type, nullptr, &size), kRegistryMissing);
  EXPECT_EQ(SetRegistryValue(key, u"Lesson", kRegistryNumber, small, 2), kRegistryMissing) << "opened to read";
  CloseRegistryKey(key);
}

}  // namespace
