// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_data.h"

#include <gtest/gtest.h>

#include "store/packed_text.h"
#include "tests/index/index_fixture.h"
#include "tests/store/store_fixtures.h"

namespace dovrel {

namespace {

const std::vector<Entry> kIndex = {
    {0x8001, 0xC1, 1, "xa"},  {0x4003, 0x0C, 3, "ccc"}, {0xC00C, 0x01, 2, "both"},
    {0x400C, 0x02, 2, "dd"},  {0x4005, 0x01, 2, "e"},
};

// One nine-byte record: key 0x8877 with the low byte first, style 0xC1, level 1, four text bytes
// and the closing 0. It has no end marker, so records can follow.
std::vector<uint8_t> Heading() { return {0x77, 0x88, 0xC1, 0x01, 0x6A, 0x69, 0x79, 0x75, 0x00}; }

std::vector<uint8_t> Join(std::vector<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The joined data for a bookmark list over kIndex.
std::vector<uint8_t> WithBookmarks(const std::vector<uint16_t>& bookmarks, const std::vector<Entry>& index = kIndex) {
  return AddBookmarkSection(IndexOf(index), bookmarks).bytes;
}

TEST(BookmarkSection, JoinsInFrontOfTheIndex) {
  auto section = [](std::vector<Entry> copies) {
    std::vector<uint8_t> bytes = IndexBytes(copies, false);
    return Join({Heading(), bytes});
  };
  struct Case {
    const char* name;
    std::vector<uint16_t> bookmarks;
    std::vector<uint8_t> expected;
  };
  // 0xC00C stands before 0x400C in kIndex with the same low bits, so matching on the lesson number
  // alone would copy "both" for bookmark 12. A copy keeps key and text but not style or level:
  // lesson 3 goes from 0x0C, level 3 to 0x81, level 2.
  const std::vector<Case> cases = {
      {"12 then 3, in list order, restyled to level 2",
       {12, 3},
       Join({section({{0x400C, 0x81, 2, "dd"}, {0x4003, 0x81, 2, "ccc"}}), IndexBytes(kIndex)})},
      {"a lesson the index lacks adds no row", {7, 5}, Join({section({{0x4005, 0x81, 2, "e"}}), IndexBytes(kIndex)})},
      {"both bits never match a bookmark, only the whole key",
       {12},
       Join({section({{0x400C, 0x81, 2, "dd"}}), IndexBytes(kIndex)})},
      {"no entry at all: the heading alone", {9}, Join({Heading(), IndexBytes(kIndex)})},
  };
  for (const Case& c : cases) EXPECT_EQ(WithBookmarks(c.bookmarks), c.expected) << c.name;
}

TEST(BookmarkSection, NoBookmarksLeaveTheIndexAsItIs) {
  IndexData index = IndexOf(kIndex);
  const uint8_t* before = index.bytes.data();
  IndexData same = AddBookmarkSection(std::move(index), {});
  EXPECT_EQ(same.bytes.data(), before) << "no bookmarks add not even the heading, nor copy the index";
  EXPECT_EQ(same.bytes, IndexBytes(kIndex));
}

TEST(BookmarkSection, EmptyOrMissingIndex) {
  const std::vector<uint16_t> bookmarks = {3};
  EXPECT_EQ(AddBookmarkSection(IndexData{}, bookmarks).bytes, Join({Heading(), std::vector<uint8_t>(5, 0)}))
      << "missing index: the heading alone";
  EXPECT_TRUE(AddBookmarkSection(IndexData{}, {}).bytes.empty()) << "nothing at all: none";
  EXPECT_EQ(AddBookmarkSection(IndexData{std::vector<uint8_t>(5, 0)}, bookmarks).bytes,
            Join({Heading(), std::vector<uint8_t>(5, 0)}));
}

// The sum must stay below 65,536 bytes: a larger one is refused whole, not
// allocated short, and the index comes back unchanged.
TEST(BookmarkSection, AJoinOf64KiBOrMoreIsRefused) {
  std::vector<Entry> big = {{0x4001, 0x81, 2, std::string(40000, 'a')}, {0x4002, 0x81, 2, std::string(25520, 'b')}};
  std::vector<uint8_t> bytes = IndexBytes(big);
  ASSERT_EQ(bytes.size(), 65535u);  // as large as it may be
  const std::vector<uint16_t> bookmarks = {2};
  IndexData index{bytes};
  const uint8_t* before = index.bytes.data();
  IndexData result = AddBookmarkSection(std::move(index), bookmarks);
  EXPECT_EQ(result.bytes.data(), before) << "the index itself comes back";
  EXPECT_EQ(result.bytes, bytes);
  auto half = [](size_t text) { return IndexOf(std::vector<Entry>{{1, 0x81, 1, std::string(text, 'a')}}); };
  IndexData first = half(32760), second = half(32761);  // a sum of 65,536 with the marker
  EXPECT_FALSE(JoinIndexData(first.bytes, second.bytes).has_value());
  std::optional<IndexData> joined = JoinIndexData(first.bytes, half(32760).bytes);
  ASSERT_TRUE(joined.has_value()) << "one byte less is joined";
  EXPECT_EQ(joined->bytes.size(), 65535u);
  EXPECT_EQ(IndexRunLength(joined->bytes), 65530u);
}

// Data from elsewhere may end without its marker, even inside a record.
TEST(IndexWalk, StopsAtTheBufferEnd) {
  std::vector<uint8_t> bytes = IndexBytes({{0x4001, 0x81, 1, "ab"}, {0x4002, 0x81, 1, "cd"}}, false);
  std::vector<uint8_t> cut = IndexBytes({{0x4001, 0x81, 1, "ab"}, {0x4002, 0x81, 1, "cd"}}, false);
  cut.pop_back();  // the last text without its 0
  EXPECT_EQ(IndexRunLength(bytes), 14u);
  EXPECT_NE(FindIndexRecord(bytes, 0x4002), nullptr);
  EXPECT_EQ(IndexRunLength(cut), 7u);
  EXPECT_EQ(FindIndexRecord(cut, 0x4002), nullptr);
  EXPECT_EQ(FindIndexRecord({}, 0x4002), nullptr);
}

// The index as the store unpacks it: the records the walk finds and an end
// marker. A last record without its closing zero ends in the zeros the store
// puts after the text, and nothing past the text is read.
TEST(FetchIndexData, KeepsTheRecordsFoundAndClosesThem) {
  const std::vector<Entry> two = {{0x4001, 0x81, 1, "ab"}, {0x4002, 0x81, 1, "cd"}};
  std::vector<uint8_t> unclosed = IndexBytes(two, false);
  unclosed.pop_back();
  const struct {
    const char* name;
    std::vector<uint8_t> text;
    std::vector<uint8_t> index;
  } cases[] = {
      {"whole, with its marker", IndexBytes(two), IndexBytes(two)},
      {"the last text without its 0", unclosed, IndexBytes(two)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes resource = MakeResource(MakeBody(LiteralStream(c.text), static_cast<uint16_t>(c.text.size())));
    ResourceTableScope scope({ResourceEntry{kResourceRawData, kIndexNumber + kResourceIdOffset, resource.data(),
                                            static_cast<uint32_t>(resource.size())}});
    EXPECT_EQ(FetchIndexData().bytes, c.index);
  }
}

}  // namespace

}  // namespace dovrel
