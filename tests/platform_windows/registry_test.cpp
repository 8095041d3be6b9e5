/*
 * Tests a settings store that keeps registry keys and values in a text file, from plain round
 * trips to hand edits, failed writes and damaged files. The fixture points XDG_CONFIG_HOME at a
 * temporary folder, so a test starts with no file. Its Set and Get helpers open and close the key
 * on every call, which lets a test change the file between two calls and see whether the store
 * notices. Other checks go past the store and look at the raw file or parse it with
 * ParseRegistryText.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/registry.h"
#include "platform/registry_format.h"

namespace {

const char16_t kSettings[] = u"Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)";

// Each test gets a settings folder of its own.
class SettingsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The text is copied because setenv may overwrite what getenv pointed to, and a null result
    // must not reach the string.
    old_ = old ? old : "";
    setenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit().constData(), 1);
  }
  void TearDown() override { setenv("XDG_CONFIG_HOME", old_.c_str(), 1); }

  // Where the store is expected to keep its file. Tests add ".tmp" for the new file during a write
  // and ".bad" for a damaged one set aside.
  QString File() const { return home_.path() + "/dovrel/registry.reg"; }
  // A file that is missing or cannot be opened gives an empty array, the same as an empty file, so
  // tests that care about the difference ask QFile::exists.
  QByteArray Contents() const {
    QFile f(File());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Replaces the whole file with exactly these bytes; without text mode, line endings stay as the
  // test spelt them. The folder is made first because the store may not have written anything yet.
  void Write(const QByteArray& text) {
    QDir().mkpath(home_.path() + "/dovrel");
    QFile f(File());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }

  // Returns the first failure: the value is set only when the key could be created, and the key is
  // closed on either path.
  static int Set(const char16_t* path, const char16_t* name, uint32_t type, const void* data, uint32_t size) {
    RegistryKey* key = nullptr;
    int r = CreateRegistryKey(path, &key);
    if (r == kRegistryOk) r = SetRegistryValue(key, name, type, data, size);
    CloseRegistryKey(key);
    return r;
  }
  // Asks twice: with no buffer to learn the size, then with a buffer of that size. A missing key
  // or value stops it before data is touched.
  static int Get(const char16_t* path, const char16_t* name, uint32_t* type, std::vector<uint8_t>* data) {
    RegistryKey* key = nullptr;
    int r = OpenRegistryKeyToRead(path, &key);
    uint32_t size = 0;
    if (r == kRegistryOk) r = QueryRegistryValue(key, name, type, nullptr, &size);
    if (r == kRegistryOk) {
      data->resize(size);
      r = QueryRegistryValue(key, name, type, data->data(), &size);
    }
    CloseRegistryKey(key);
    return r;
  }

  QTemporaryDir home_;
  std::string old_;
};

// Lays text out as UTF-16, low byte first, with a two-byte terminator: u"A" becomes 41 00 00 00.
std::vector<uint8_t> TextBytes(const std::u16string& s) {
  std::vector<uint8_t> b;
  for (char16_t u : s) {
    b.push_back(u & 0xff);
    b.push_back(u >> 8);
  }
  b.push_back(0);
  b.push_back(0);
  return b;
}

TEST_F(SettingsStore, EveryTypeComesBackAsStored) {
  struct Case {
    const char16_t* name;
    uint32_t type;
    std::vector<uint8_t> data;
  };
  // Several values do not fit their type: text without a terminator, text of a single byte, a
  // number of two bytes, and a type of 7. They must still come back byte for byte, so the file
  // cannot simply write them as ordinary text or dword.
  const Case cases[] = {
      {u"FontName", kRegistryText, TextBytes(u"Ezra SIL \"quoted\" \\ \u05D0")},
      {u"Flags", kRegistryNumber, {0x40, 0x00, 0x14, 0xd1}},
      {u"Bookmarks", kRegistryBytes, {0x0c, 0x00, 0x03, 0x00, 0x00, 0x00}},
      {u"Empty", kRegistryBytes, {}},
      {u"Unterminated", kRegistryText, {0x41, 0x00}},
      {u"Odd", kRegistryText, {0x41}},
      {u"Lines", kRegistryText, TextBytes(u"one\ntwo")},
      {u"ShortNumber", kRegistryNumber, {1, 2}},
      {u"Other", 7, {1, 0, 0, 0}},
      {u"LongBytes", kRegistryBytes, std::vector<uint8_t>(100, 0xab)},
  };
  // All values are stored before the first is read, so a write that harms an earlier value shows
  // up.
  for (const Case& c : cases)
    ASSERT_EQ(Set(kSettings, c.name, c.type, c.data.data(), static_cast<uint32_t>(c.data.size())), kRegistryOk);
  for (const Case& c : cases) {
    uint32_t type = 0;
    std::vector<uint8_t> data;
    // Three characters of the name go into the message; the shortest name, "Odd", has no more than
    // that.
    ASSERT_EQ(Get(kSettings, c.name, &type, &data), kRegistryOk) << std::string(c.name, c.name + 3);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(data, c.data);
  }
  // The same, read back from the file by a fresh parse.
  RegistryData parsed;
  int line = 0;
  std::string reason;
  ASSERT_TRUE(ParseRegistryText(Contents().toStdString(), &parsed, &line, &reason)) << line << ": " << reason;
  ASSERT_EQ(parsed.keys.size(), 1u);
  // All ten values must lie under the single key, none lost or doubled.
  EXPECT_EQ(parsed.keys[0].values.size(), std::size(cases));
}

TEST_F(SettingsStore, TheFileIsTheRegistryEditorsLayout) {
  uint32_t thirteen = 13;
  std::vector<uint8_t> marks = {0x0c, 0x00, 0x03, 0x00};
  std::vector<uint8_t> face = TextBytes(u"Ezra SIL");
  Set(kSettings, u"FontName", kRegistryText, face.data(), static_cast<uint32_t>(face.size()));
  Set(kSettings, u"FontSize", kRegistryNumber, &thirteen, 4);
  Set(kSettings, u"Bookmarks", kRegistryBytes, marks.data(), 4);
  // Values stand in the order they were stored. Text loses its terminator, a number is written as
  // eight hex digits (13 gives 0000000d), and bytes keep their order.
  EXPECT_EQ(Contents().toStdString(),
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)]\n"
            "\"FontName\"=\"Ezra SIL\"\n"
            "\"FontSize\"=dword:0000000d\n"
            "\"Bookmarks\"=hex:0c,00,03,00\n");
  struct stat st {};
  ASSERT_EQ(stat(File().toLocal8Bit().constData(), &st), 0);
  // The mask 0077 covers every right of group and others: mode 0600 passes, 0644 fails.
  EXPECT_EQ(st.st_mode & 0077, 0u) << "only the user reads the settings";
}

TEST_F(SettingsStore, AHandEditedFileIsReadWithKeysAndNamesIgnoringCase) {
  // Gathers what an editor or a person may leave in the file: a byte order mark, CRLF line ends, a
  // comment, a root in lower case, a short dword and a hex list carried over a line by a
  // backslash.
  Write("\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
        "; the shared options\r\n"
        "[hkey_current_user\\SOFTWARE\\quenmarsh]\r\n"
        "\"FullScreen\"=dword:1\r\n"
        "\"Wrapped\"=hex:01,02,\\\r\n"
        "  03,04\r\n"
        "@=\"default\"\r\n");
  uint32_t type = 0;
  std::vector<uint8_t> data;
  ASSERT_EQ(Get(u"software\\Quenmarsh", u"fullscreen", &type, &data), kRegistryOk);
  EXPECT_EQ(type, kRegistryNumber);
  // A number is handed out as four bytes, lowest first, however few digits the file had.
  EXPECT_EQ(data, (std::vector<uint8_t>{1, 0, 0, 0}));
  ASSERT_EQ(Get(u"software\\Quenmarsh", u"Wrapped", &type, &data), kRegistryOk);
  EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3, 4}));
  // The empty name stands for the key's default value, written as @ in the file.
  ASSERT_EQ(Get(u"software\\Quenmarsh", u"", &type, &data), kRegistryOk);
  EXPECT_EQ(data, TextBytes(u"default"));
  RegistryKey* key = nullptr;
  // The file has no section for Software itself; it exists because a section below it does.
  EXPECT_EQ(OpenRegistryKeyToRead(u"Software", &key), kRegistryOk) << "a key above a stored one exists";
  CloseRegistryKey(key);
}

TEST_F(SettingsStore, AnEditMadeByHandBetweenOpeningsIsSeenAndKept) {
  uint32_t one = 1;
  ASSERT_EQ(Set(kSettings, u"Flags", kRegistryNumber, &one, 4), kRegistryOk);
  Write("Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)]\n"
        "\"Flags\"=dword:00000002\n\"ByHand\"=\"yes\"\n");
  uint32_t type = 0;
  std::vector<uint8_t> data;
  ASSERT_EQ(Get(kSettings, u"Flags", &type, &data), kRegistryOk);
  EXPECT_EQ(data, (std::vector<uint8_t>{2, 0, 0, 0}));
  uint32_t three = 3;
  // Set must start from the file as it is now. Writing out a copy remembered from the first Set
  // would lose ByHand and turn Flags back to 1.
  ASSERT_EQ(Set(kSettings, u"Lesson", kRegistryNumber, &three, 4), kRegistryOk);
  ASSERT_EQ(Get(kSettings, u"ByHand", &type, &data), kRegistryOk) << "a later write keeps the hand-made value";
  EXPECT_EQ(data, TextBytes(u"yes"));
}

TEST_F(SettingsStore, MissingKeysValuesAndSmallBuffersAreReported) {
  RegistryKey* key = nullptr;
  // Opening to read creates nothing: the result says missing and the pointer stays null.
  EXPECT_EQ(OpenRegistryKeyToRead(kSettings, &key), kRegistryMissing);
  EXPECT_EQ(key, nullptr);
  uint32_t n = 5;
  ASSERT_EQ(Set(kSettings, u"Lesson", kRegistryNumber, &n, 4), kRegistryOk);
  ASSERT_EQ(OpenRegistryKeyToRead(kSettings, &key), kRegistryOk);
  uint32_t type = 0, size = 2;
  uint8_t small[2];
  // The size works both ways: 2 goes in as the room available, and 4 comes back as the room
  // needed.
  EXPECT_EQ(QueryRegistryValue(key, u"Lesson", &type, small, &size), kRegistryTooSmall);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(QueryRegistryValue(key, u"Absent", &type, nullptr, &size), kRegistryMissing);
  // A key opened to read refuses a write with the same code as a missing key.
  EXPECT_EQ(SetRegistryValue(key, u"Lesson", kRegistryNumber, &n, 4), kRegistryMissing) << "opened to read";
  CloseRegistryKey(key);
}

TEST_F(SettingsStore, AFailedWriteLeavesTheOldFileWhole) {
  uint32_t one = 1, two = 2;
  ASSERT_EQ(Set(kSettings, u"Flags", kRegistryNumber, &one, 4), kRegistryOk);
  QByteArray before = Contents();
  // The temporary file's place is taken, so the new file cannot be written.
  ASSERT_TRUE(QDir().mkpath(File() + ".tmp/blocker"));
  // The blocker is a folder with something inside, so it cannot be removed like a file or an empty
  // folder. The write has to fail before the old file is touched.
  EXPECT_EQ(Set(kSettings, u"Flags", kRegistryNumber, &two, 4), kRegistryWriteFailed);
  EXPECT_EQ(Contents(), before);
  ASSERT_TRUE(QDir(File() + ".tmp").removeRecursively());
  EXPECT_EQ(Set(kSettings, u"Other", kRegistryNumber, &two, 4), kRegistryOk);
  EXPECT_FALSE(QFile::exists(File() + ".tmp")) << "no temporary file is left behind";
}

TEST_F(SettingsStore, ADamagedFileIsSetAsideOnceAndReadAsMissing) {
  struct Case {
    const char* name;
    QByteArray text;
  };
  // Each text breaks one rule of the format. The last is a valid header followed by a mebibyte of
  // semicolons, which would read as a comment, so its size alone condemns it. The junk is given
  // its length because it starts with a zero byte.
  const Case cases[] = {
      {"empty", ""},
      {"no header", "[HKEY_CURRENT_USER\\Software]\n\"A\"=dword:1\n"},
      {"torn", "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\X]\n\"A\"=dwo"},
      {"bad hex", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\X]\n\"A\"=hex:0g\n"},
      {"value outside a key", "Windows Registry Editor Version 5.00\n\"A\"=dword:1\n"},
      {"other root", "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\X]\n"},
      {"bad utf-8", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\X]\n\"\xff\"=dword:1\n"},
      {"binary junk", QByteArray("\x00\x01\x02\xff\xfe", 5)},
      {"far too large", QByteArray("Windows Registry Editor Version 5.00\n") + QByteArray(1 << 20, ';')},
  };
  for (const Case& c : cases) {
    // Clears the file set aside by the pass before, so that the one found below comes from this
    // pass.
    QFile::remove(File() + ".bad");
    Write(c.text);
    testing::internal::CaptureStderr();
    RegistryKey* key = nullptr;
    EXPECT_EQ(OpenRegistryKeyToRead(u"Software\\X", &key), kRegistryMissing) << c.name;
    std::string said = testing::internal::GetCapturedStderr();
    // The damaged file must have moved, with its bytes unchanged, and not been copied or deleted.
    EXPECT_FALSE(QFile::exists(File())) << c.name;
    QFile bad(File() + ".bad");
    ASSERT_TRUE(bad.open(QIODevice::ReadOnly)) << c.name;
    EXPECT_EQ(bad.readAll(), c.text) << c.name;
    // The comparison of addresses picks out the first case. Only that one may name the file on
    // standard error, so the order of the passes matters.
    if (&c == &cases[0]) EXPECT_NE(said.find("registry.reg"), std::string::npos) << said;
    else EXPECT_EQ(said, "") << "reported once: " << c.name;
  }
  uint32_t n = 9;
  EXPECT_EQ(Set(u"Software\\X", u"A", kRegistryNumber, &n, 4), kRegistryOk) << "the next write starts afresh";
  // Writing a new file leaves the damaged one where it was put, for the user to look at.
  EXPECT_TRUE(QFile::exists(File() + ".bad"));
}

TEST_F(SettingsStore, SomethingOtherThanAFileInItsPlaceIsSetAsideUnread) {
  const char* const kinds[] = {"pipe", "folder"};
  for (const char* kind : kinds) {
    QFile::remove(File() + ".bad");
    // The thing set aside last time may be a pipe or a folder, and each needs its own way of
    // removal.
    QDir(File() + ".bad").removeRecursively();
    QDir().mkpath(home_.path() + "/dovrel");
    QByteArray path = File().toLocal8Bit();
    // Opening a pipe to read blocks until a writer comes, so the store must find out what stands
    // there before it opens it. The pointers may be compared because kind is taken from this same
    // array.
    ASSERT_EQ(kind == kinds[0] ? mkfifo(path.constData(), 0600) : mkdir(path.constData(), 0700), 0) << kind;
    testing::internal::CaptureStderr();
    RegistryKey* key = nullptr;
    EXPECT_EQ(OpenRegistryKeyToRead(u"Software\\X", &key), kRegistryMissing) << "a pipe never stops the start";
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(QFileInfo::exists(File())) << kind;
    EXPECT_TRUE(QFileInfo::exists(File() + ".bad")) << kind;
    uint32_t n = 1;
    EXPECT_EQ(Set(u"Software\\X", u"A", kRegistryNumber, &n, 4), kRegistryOk) << kind;
    EXPECT_TRUE(QFileInfo(File()).isFile()) << kind;
    // The regular file just written has to go, or making the folder at the same path would fail in
    // the next pass.
    ASSERT_TRUE(QFile::remove(File()));
  }
}

TEST_F(SettingsStore, SectionsAndNamesSpeltDifferentlyAreOneAndTheLaterValueWins) {
  // X appears in two spellings with Y in between. Merged, A goes from 1 to 3 and C from 4 to 5,
  // while B keeps 2 because the second section does not mention it.
  Write("Windows Registry Editor Version 5.00\n"
        "[HKEY_CURRENT_USER\\Software\\X]\n\"A\"=dword:1\n\"B\"=dword:2\n"
        "[HKEY_CURRENT_USER\\Software\\Y]\n\"A\"=dword:9\n"
        "[hkey_current_user\\SOFTWARE\\x]\n\"a\"=dword:3\n\"C\"=dword:4\n\"c\"=dword:5\n");
  struct Case {
    const char16_t* key;
    const char16_t* name;
    uint8_t number;
  };
  const Case cases[] = {{u"Software\\X", u"A", 3}, {u"Software\\X", u"b", 2}, {u"software\\x", u"C", 5},
                        {u"Software\\Y", u"a", 9}};
  for (const Case& c : cases) {
    uint32_t type = 0;
    std::vector<uint8_t> data;
    ASSERT_EQ(Get(c.key, c.name, &type, &data), kRegistryOk);
    EXPECT_EQ(data, (std::vector<uint8_t>{c.number, 0, 0, 0}));
  }
  uint32_t n = 6;
  ASSERT_EQ(Set(u"Software\\X", u"D", kRegistryNumber, &n, 4), kRegistryOk);
  RegistryData written;
  int line = 0;
  std::string reason;
  ASSERT_TRUE(ParseRegistryText(Contents().toStdString(), &written, &line, &reason));
  ASSERT_EQ(written.keys.size(), 2u) << "the two spellings of X are written as one section";
  // A, B and C after merging, plus the new D, make four. X is still the first key, where its first
  // section stood.
  EXPECT_EQ(written.keys[0].values.size(), 4u);
}

}  // namespace
