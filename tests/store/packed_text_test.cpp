// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/packed_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "store/store_errors.h"
#include "store/uncompress.h"
#include "store_fixtures.h"

namespace dovrel {

namespace {

// Tests the way from a lesson number to its unpacked text: the lookup in a resource table, the
// head and body lengths, then the stream. The fixture puts a table of sound and damaged resources
// in force for each of its tests, while the bounds tests call the inner openers or set up a table
// of one entry. Success is a non-empty text; failure is an empty one with a code in the caller's
// slot.
const Bytes kLessonOne = {0xCC, 0x00, 'a', 'b', 0x00};
const Bytes kIndex = {0x01, 0x40, 0x80, 0x00, 'c', 0x00};

struct Resources {
  Bytes lessonOne = MakeResource(MakeBody(LiteralStream(kLessonOne), 5));
  Bytes index = MakeResource(MakeBody(LiteralStream(kIndex), 6));
  // C is 0 although stream bytes follow, so the refusal comes from the length field: lesson 3
  // gives kStoreBadBlock.
  Bytes streamLengthZero = MakeResource(MakeBody(0, 3, Bytes{'a', 'b', 'c'}));
  Bytes textLengthZero = MakeResource(MakeBody(Bytes{'a'}, 0));
  // Two literals make two bytes of the three that U asks for, so this one gets as far as the
  // unpacker's message.
  Bytes shortStream = MakeResource(MakeBody(Bytes{'a', 'b'}, 3));
  Bytes bodyTooShort = MakeResource(MakeBody(Bytes{'a'}, 1), 4);
  Bytes headOnly = {0x00, 0x09, 0, 0};
  Bytes bigL = MakeResource(MakeBody(Bytes{'a'}, 1), 60000);
  // Ids are 1000 plus the lesson number, except for the index. The entries point into this
  // object's vectors, so it must outlive the table and the vectors must not change meanwhile.
  std::vector<ResourceEntry> Entries() {
    auto entry = [](uint16_t id, const Bytes& b) {
      return ResourceEntry{kResourceRawData, id, b.data(), static_cast<uint32_t>(b.size())};
    };
    return {entry(1001, lessonOne), entry(32767, index), entry(1003, streamLengthZero),
            entry(1004, textLengthZero), entry(1005, shortStream), entry(1006, bodyTooShort),
            entry(1007, headOnly), entry(1008, bigL), ResourceEntry{kResourceRawData, 1002, lessonOne.data(), 0},
            // Same number, other type: not a packed block.
            ResourceEntry{kResourceBitmap, 1009, lessonOne.data(), static_cast<uint32_t>(lessonOne.size())}};
  }
};

class LoadPackedTextTest : public testing::Test {
 protected:
  // Must stay above scope: members are built in this order and destroyed in reverse, so the old
  // table is back before the bytes go.
  Resources resources;
  ResourceTableScope scope{resources.Entries()};
  StoreReportRecording boxes;
};

TEST_F(LoadPackedTextTest, FindsLessonsAndIndexByNumber) {
  int slot = 77;
  Bytes text = LoadPackedText(1, &slot);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(TakeText(text, kLessonOne.size() + 1), Concat(kLessonOne, {0}));
  text = LoadPackedText(kIndexNumber, &slot);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(TakeText(text, kIndex.size()), kIndex);
  EXPECT_EQ(slot, 77);
}

TEST_F(LoadPackedTextTest, NumberBelowOneIsNoneAndLeavesTheSlot) {
  for (int number : {0, -1, -1000, -70000}) {
    int slot = 77;
    EXPECT_TRUE(LoadPackedText(number, &slot).empty());
    EXPECT_EQ(slot, 77) << number;
  }
}

// INT_MAX + 1000 would overflow an int, lesson 2 has an entry of size 0, and 9 exists only as a
// bitmap.
TEST_F(LoadPackedTextTest, EachFailureHasItsCode) {
  const struct {
    int number;
    int code;
  } cases[] = {
      {246, kStoreNoResource}, {9, kStoreNoResource}, {INT_MAX, kStoreNoResource},   {2, kStoreCannotLoad}, {3, kStoreBadBlock},
      {4, kStoreNoText},       {5, kStoreShortStream},  {6, kStoreBadBlock},   {7, kStoreBadBlock},
  };
  for (const auto& c : cases) {
    int slot = 0;
    EXPECT_TRUE(LoadPackedText(c.number, &slot).empty()) << c.number;
    EXPECT_EQ(slot, c.code) << c.number;
    // A null slot must be accepted too; for lesson 5 this second call makes the second of the two
    // messages.
    EXPECT_TRUE(LoadPackedText(c.number, nullptr).empty()) << c.number;
  }
  // Only the short stream shows the message, once per call.
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(LoadPackedTextTest, BodyLengthBeyondTheResourceIsCutToIt) {
  int slot = 0;
  Bytes text = LoadPackedText(8, &slot);
  ASSERT_FALSE(text.empty()) << slot;
  EXPECT_EQ(TakeText(text, 1), Bytes{'a'});
}

// L is a sanity check only: an L of 5 to 11 on a 16-byte body still unpacks
// all 12 bytes; below 5 the block is refused.
TEST(PackedBlockBounds, UnderstatedBodyLengthStillUnpacks) {
  StoreReportRecording boxes;
  for (uint16_t l : {0, 4, 5, 11}) {
    Bytes memory = MakeResource(MakeBody(12, 12, Bytes(12, 'x'), 0), l);
    int slot = 0;
    Bytes text = OpenPackedResource(memory.data(), static_cast<uint32_t>(memory.size()), &slot);
    if (l < 5) {
      EXPECT_TRUE(text.empty()) << l;
      EXPECT_EQ(slot, kStoreBadBlock) << l;
    } else {
      ASSERT_FALSE(text.empty()) << l << " slot " << slot;
      EXPECT_EQ(TakeText(text, 12), Bytes(12, 'x')) << l;
    }
  }
}

// The stream claims 12 bytes but the resource ends after 5 of them; the bytes
// behind it in memory would unpack if they were read.
TEST(PackedBlockBounds, StreamIsCutAtTheResourceEnd) {
  StoreReportRecording boxes;
  Bytes stream(12, 'x');
  for (uint16_t u : {5, 6, 12}) {
    Bytes memory = MakeResource(MakeBody(12, u, stream, 0), 4 + 12);
    // The entry ends after the head, C and U and five stream bytes, 15 of the 22 in memory, so a U
    // of 5 fits and 6 is one short.
    ResourceEntry entry{kResourceRawData, 1001, memory.data(), 6 + 4 + 5};
    ResourceTableScope scope({entry});
    int slot = 0;
    Bytes text = LoadPackedText(1, &slot);
    if (u == 5) {
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(TakeText(text, 5), Bytes(5, 'x'));
    } else {
      EXPECT_TRUE(text.empty()) << u;
      EXPECT_EQ(slot, kStoreShortStream) << u;
    }
  }
}

TEST(PackedBlockBounds, StreamIsCutAtTheBodyEnd) {
  StoreReportRecording boxes;
  Bytes body = MakeBody(12, 6, Bytes(12, 'x'), 0);
  int slot = 0;
  EXPECT_TRUE(OpenPackedBlock(body.data(), 4 + 5, &slot).empty());
  EXPECT_EQ(slot, kStoreShortStream);
  WriteBigEndian16(body.data() + 2, 5);
  Bytes text = OpenPackedBlock(body.data(), 4 + 5, &slot);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(TakeText(text, 5), Bytes(5, 'x'));
}

TEST(PackedBlockBounds, ShortBodiesAreRefusedUnread) {
  Bytes body = MakeBody(Bytes{'a'}, 1);
  // The buffer really holds 9 bytes, only the length passed is small; 4 covers C and U but no
  // stream byte.
  for (uint32_t length : {0u, 1u, 4u}) {
    int slot = 0;
    EXPECT_TRUE(OpenPackedBlock(body.data(), length, &slot).empty());
    EXPECT_EQ(slot, kStoreBadBlock);
  }
  int slot = 0;
  // Five is long enough for a body, so the null pointer decides and the code is kStoreNoText.
  EXPECT_TRUE(OpenPackedBlock(nullptr, 5, &slot).empty());
  EXPECT_EQ(slot, kStoreNoText);
}

}  // namespace

}  // namespace dovrel
