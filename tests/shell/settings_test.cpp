// What the settings store holds before and after a run.
#include <cstring>

#include "platform/heap.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "shell/navigation.h"
#include "shell/settings.h"
#include "tests/shell/shell_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::u16string FaceName() { return std::u16string(g_app.font.faceName); }

// The bound is inclusive because bookmarkCount leaves out the closing 0: a count of 2 yields three
// entries, such as 12, 3, 0. A null list yields nothing, which differs from an empty list's single
// 0.
std::vector<uint16_t> BookmarkEntries() {
  std::vector<uint16_t> out;
  if (g_app.bookmarkList)
    for (uint16_t i = 0; i <= g_app.bookmarkCount; ++i) out.push_back(g_app.bookmarkList[i]);
  return out;
}

// A missing value and an empty one both come back as no bytes. Tests that must tell them apart ask
// Stored() directly.
Bytes StoredBytes(const char16_t* name) {
  auto v = Stored(name);
  return v ? v->bytes : Bytes{};
}

class Settings : public ShellTest {};

TEST_F(Settings, FirstRunStartsFromDefaultsAndWritesWhatItHas) {
  Open();
  EXPECT_EQ(FaceName(), u"");
  EXPECT_EQ(g_app.font.size, 0);
  EXPECT_EQ(g_app.font.fontBase, 1488);
  EXPECT_EQ(g_app.flags, kDefaultFlags);
  EXPECT_EQ(g_app.searchString[0], 0);
  EXPECT_EQ(g_app.bookmarkList, nullptr);
  // Checked before Close, so the path must have been written during start-up and not by the save
  // at exit.
  ASSERT_TRUE(Stored(u"Program Path"));
  EXPECT_EQ(Stored(u"Program Path")->type, kRegistryText);

  EXPECT_EQ(Close(), 0);
  EXPECT_EQ(StoredBytes(u"Flags"), NumberBytes(kDefaultFlags));
  EXPECT_EQ(Stored(u"Flags")->type, kRegistryNumber);
  EXPECT_EQ(StoredBytes(u"FontAsciiBase"), NumberBytes(1488));
  EXPECT_EQ(StoredBytes(u"Lesson"), NumberBytes(TodaysLesson()));
  EXPECT_EQ(StoredBytes(u"LastPosition"), NumberBytes(0));
  // Even with no list in memory the save writes the closing 0, whereas an empty font name, search
  // string or font size is not written at all.
  EXPECT_EQ(StoredBytes(u"Bookmarks"), (Bytes{0, 0}));
  EXPECT_EQ(Stored(u"Bookmarks")->type, kRegistryBytes);
  EXPECT_FALSE(Stored(u"FontName"));
  EXPECT_FALSE(Stored(u"SearchString"));
  EXPECT_FALSE(Stored(u"FontSize"));
}

TEST_F(Settings, EmptyValuesAtExitLeaveTheStoredOnesAlone) {
  const Bytes search{'a', 'b', 'c', 0};
  StoreValue(u"SearchString", kRegistryBytes, search);
  StoreNumber(u"FontSize", 24);
  StoreNumber(u"Lesson", 77);
  StoreText(u"FontName", u"Serif");
  Open();
  // Blanked after opening, because opening would load the stored values again. The save has to
  // skip an empty or zero value instead of overwriting the stored one with it.
  g_app.searchString[0] = 0;
  g_app.font.size = 0;
  g_app.font.faceName[0] = 0;
  g_app.currentLesson = 0;
  Close();
  EXPECT_EQ(StoredBytes(u"SearchString"), search);
  EXPECT_EQ(StoredBytes(u"FontSize"), NumberBytes(24));
  EXPECT_EQ(StoredBytes(u"Lesson"), NumberBytes(77));
  auto face = Stored(u"FontName");
  ASSERT_TRUE(face);
  EXPECT_EQ(face->bytes, (Bytes{'S', 0, 'e', 0, 'r', 0, 'i', 0, 'f', 0, 0, 0}));
}

TEST_F(Settings, LastPositionIsTheTopLineAtExit) {
  const struct {
    const char* name;
    uint16_t key;
    int presses;
    uint32_t stored;
  } cases[] = {
      {"scrolled on from the loaded row", kKeyDown, 4, 7},
      {"back up", kKeyUp, 2, 1},
      {"another lesson opened", kKeyRight, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetSettings();
    StoreNumber(u"Lesson", 50);
    StoreNumber(u"Flags", kDefaultFlags | kFlagChosenByHand);
    StoreNumber(u"LastPosition", 3);
    Open();
    // Shows that the stored row was applied; without it the key presses would count from another
    // line.
    ASSERT_EQ(View().topLine, 3);
    for (int i = 0; i < c.presses; ++i) Key(c.key);
    Close();
    EXPECT_EQ(StoredBytes(u"LastPosition"), NumberBytes(c.stored));
  }
}

TEST_F(Settings, BookmarksAreStoredInOrderAndReadBack) {
  OpenOn(12);
  Command(123);
  ASSERT_EQ(OpenLesson(window_, 3), 0);
  Command(123);
  Close();
  // Entries are 16-bit, low byte first, in the order they were added and not sorted by lesson,
  // with a 0 to close the list.
  EXPECT_EQ(StoredBytes(u"Bookmarks"), (Bytes{0x0C, 0x00, 0x03, 0x00, 0x00, 0x00}));

  Open();
  EXPECT_EQ(g_app.bookmarkCount, 2);
  EXPECT_EQ(BookmarkEntries(), (std::vector<uint16_t>{12, 3, 0}));
}

struct BookmarkValueCase {
  const char* name;
  Bytes stored;
  std::vector<uint16_t> entries;  // with the closing 0
  Bytes written;                  // at the next exit
};

// The list ends at its first 0, and at the latest in the last whole entry, which is read as the
// closing 0 whatever it holds. Thus the bytes 0C 00 03 00 give 12 alone, and 3 is lost from the
// store at the next save. A spare odd byte is ignored.
TEST_F(Settings, StoredBookmarkValuesAreReadWithinTheirBytes) {
  const BookmarkValueCase cases[] = {
      {"two zero bytes: a list of none", {0, 0}, {0}, {0, 0}},
      {"empty value", {}, {0}, {0, 0}},
      {"one byte", {0x0C}, {0}, {0, 0}},
      {"odd length", {0x0C, 0, 0x03, 0, 0}, {12, 0}, {0x0C, 0, 0, 0}},
      {"no closing 0", {0x0C, 0, 0x03, 0}, {12, 0}, {0x0C, 0, 0, 0}},
      {"a 0 before the end", {0x0C, 0, 0, 0, 0x03, 0, 0, 0}, {12, 0}, {0x0C, 0, 0, 0}},
      {"a clean list of three", {0x05, 0, 0xF5, 0, 0x01, 0, 0, 0}, {5, 245, 1, 0}, {0x05, 0, 0xF5, 0, 0x01, 0, 0, 0}},
  };
  for (const BookmarkValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetSettings();
    StoreValue(u"Bookmarks", kRegistryBytes, c.stored);
    Open();
    // Any stored value, even an empty one, produces a list; the pointer stays null only when the
    // value is missing, as on a first run.
    ASSERT_NE(g_app.bookmarkList, nullptr);
    EXPECT_EQ(BookmarkEntries(), c.entries);
    Close();
    EXPECT_EQ(StoredBytes(u"Bookmarks"), c.written);
  }
}

TEST_F(Settings, NumbersStoredAsTextAreReadDigitByDigit) {
  // Characters are not checked for being digits: in "12a" the 'a' adds 97 - 48 = 49 to 120, which
  // makes 169.
  const struct {
    std::u16string text;
    int32_t value;
  } cases[] = {{u"1488", 1488}, {u"12a", 169}, {u"224", 224}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    ForgetSettings();
    StoreText(u"FontAsciiBase", c.text);
    Open();
    EXPECT_EQ(g_app.font.fontBase, c.value);
    Close();
  }
}

TEST_F(Settings, TextValuesEndAtTheirNulOrAtTheirLastByte) {
  // Both text and raw bytes are accepted as types. A trailing half character is dropped, so '9',
  // '7' and a lone '1' byte read as 97 and not 971. Empty text counts as 0, while a missing number
  // leaves the default 1488.
  const struct {
    const char* name;
    const char16_t* value;
    uint32_t type;
    Bytes bytes;
    std::u16string face;
    int32_t fontBase;
  } cases[] = {
      {"face without its NUL", u"FontName", kRegistryText, {'S', 0, 'e', 0}, u"Se", 1488},
      {"face of odd length", u"FontName", kRegistryBytes, {'S', 0, 'e', 0, 'r'}, u"Se", 1488},
      {"face ends at its NUL", u"FontName", kRegistryText, {'S', 0, 0, 0, 'e', 0, 0, 0}, u"S", 1488},
      {"number as text without its NUL", u"FontAsciiBase", kRegistryBytes, {'2', 0, '2', 0, '4', 0}, u"", 224},
      {"number as text of odd length", u"FontAsciiBase", kRegistryBytes, {'9', 0, '7', 0, '1'}, u"", 97},
      {"number as empty text", u"FontAsciiBase", kRegistryText, {}, u"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetSettings();
    StoreValue(c.value, c.type, c.bytes);
    Open();
    EXPECT_EQ(FaceName(), c.face);
    EXPECT_EQ(g_app.font.fontBase, c.fontBase);
    Close();
  }
}

TEST_F(Settings, LongFaceNameAndSearchStringAreCut) {
  std::u16string face(40, u'F');
  // Varying characters make a cut at the wrong end or offset visible, which a run of one letter
  // would hide.
  for (int i = 0; i < 40; ++i) face[i] = static_cast<char16_t>(u'A' + i % 26);
  StoreText(u"FontName", face);
  Bytes search(50);
  for (int i = 0; i < 50; ++i) search[i] = static_cast<uint8_t>(0x61 + i % 27);
  StoreValue(u"SearchString", kRegistryBytes, search);
  Open();
  // The name keeps 31 characters and a NUL, hence 32 * 2 = 64 bytes when saved. The search string
  // keeps 33 bytes, and the save adds a NUL.
  EXPECT_EQ(FaceName(), face.substr(0, 31));
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(g_app.searchString)), 33u);
  EXPECT_EQ(std::memcmp(g_app.searchString, search.data(), 33), 0);
  Close();
  Bytes cutSearch(search.begin(), search.begin() + 33);
  cutSearch.push_back(0);
  EXPECT_EQ(StoredBytes(u"SearchString"), cutSearch);
  EXPECT_EQ(StoredBytes(u"FontName").size(), 32u * 2);
}

TEST_F(Settings, OutOfMemoryTellsTheUserAndSavesBeforeQuitting) {
  OpenOn(50);
  for (int i = 0; i < 6; ++i) Key(kKeyDown);
  Command(123);

  // 0 makes the very next allocation fail, and -1 lifts that again before the checks run. Under
  // test AllocateOrAbort comes back with null instead of ending the process, so its effects can be
  // examined.
  FailAllocationsAfter(0);
  EXPECT_EQ(AllocateOrAbort(64), nullptr);
  FailAllocationsAfter(-1);

  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  const ShownMessageBox& box = RecordedMessageBoxes()[0];
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(box.text, u"There is not enough memory, aborting");
  EXPECT_EQ(box.caption, u"Error");
  EXPECT_EQ(box.style, static_cast<unsigned>(kMessageBoxIconError));
  // Close has not run yet, so these values come from the save made by the failing allocation
  // itself: six lines down from 0, and the bookmark on 50.
  EXPECT_EQ(StoredBytes(u"LastPosition"), NumberBytes(6));
  EXPECT_EQ(StoredBytes(u"Lesson"), NumberBytes(50));
  EXPECT_EQ(StoredBytes(u"Bookmarks"), (Bytes{50, 0, 0, 0}));
  EXPECT_EQ(TakeQuitCode(), 0);
  // The window still stands until the loop ends; it takes messages without
  // its view, and destroying it then does not save a second, emptied state.
  EXPECT_EQ(g_app.articleView, nullptr);
  EXPECT_EQ(Key(kKeyDown), 0);
  EXPECT_EQ(Send(kMsgPaint), 0);
  EXPECT_EQ(Close(), 0);
  // Repeated after Close to show that the destroyed window did not write over the earlier save.
  EXPECT_EQ(StoredBytes(u"Bookmarks"), (Bytes{50, 0, 0, 0}));
  EXPECT_EQ(StoredBytes(u"LastPosition"), NumberBytes(6));
}

TEST_F(Settings, OutOfMemoryWhileLoadingLeavesTheStoreAsItWas) {
  const Bytes bookmarks{12, 0, 3, 0, 0, 0};
  const uint32_t flags = kDefaultFlags | kFlagChosenByHand | kFlagReverse;
  StoreValue(u"Bookmarks", kRegistryBytes, bookmarks);
  StoreNumber(u"Flags", flags);
  StoreNumber(u"Lesson", 50);
  StoreText(u"FontName", u"Serif");
  ClearAppState(g_app);
  // LoadSettings is called directly, without a window, so the failure falls in the middle of
  // loading. A save at that point would replace the stored values with a half-filled state.
  FailAllocationsAfter(0);
  LoadSettings(g_app);
  FailAllocationsAfter(-1);
  ASSERT_FALSE(RecordedMessageBoxes().empty());
  EXPECT_EQ(RecordedMessageBoxes()[0].text, u"There is not enough memory, aborting");
  EXPECT_EQ(TakeQuitCode(), 0);
  EXPECT_EQ(StoredBytes(u"Bookmarks"), bookmarks);
  EXPECT_EQ(StoredBytes(u"Flags"), NumberBytes(flags));
  EXPECT_EQ(StoredBytes(u"Lesson"), NumberBytes(50));
  // The fixture was never opened, so its Close returns early and would not release what was loaded
  // here.
  FreeBookmarks(g_app);
}

}  // namespace
