// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/packer.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "store/packed_text.h"
#include "store/uncompress.h"
#include "store_fixtures.h"
#include "tools/authoring/sample_text.h"

namespace dovrel {

namespace {

// What a stream is made of, read code by code.
struct CodeCounts {
  size_t literals = 0;
  std::map<size_t, size_t> runs;        // by run length
  std::map<size_t, size_t> references;  // by length
  size_t farthest = 0;
  size_t folded = 0;
};

// Walks the stream by the lengths of its codes and writes no text, so it fits only well-formed
// streams; at() throws if a reference lacks its second byte.
CodeCounts CountCodes(const Bytes& s) {
  CodeCounts k;
  for (size_t i = 0; i < s.size();) {
    uint8_t c = s[i];
    if (c >= 0xC0) {
      // One byte stands for a blank and the same byte with its top bit cleared: 0xE2 is a blank
      // and 'b'.
      ++k.folded, ++i;
    } else if (c >= 0x80) {
      // The low three bits hold the length minus 3 and the eleven above them the distance: 0xBF
      // 0xFA is w = 0xBFFA, so length 2 + 3 = 5 and distance 0x7FF = 2047.
      unsigned w = c << 8 | s.at(i + 1);
      ++k.references[(w & 7) + 3];
      k.farthest = std::max<size_t>(k.farthest, (w >> 3) & 0x7FF);
      i += 2;
    } else if (c >= 1 && c <= 8) {
      ++k.runs[c];
      // Steps over the run's raw bytes too, which could otherwise be taken for codes.
      i += 1 + c;
    } else {
      ++k.literals, ++i;
    }
  }
  return k;
}

// Packs, checks the resource's head and lengths, and unpacks it again.
Bytes PackAndUnpack(const Bytes& data) {
  Bytes r = PackResource(data.data(), data.size());
  EXPECT_GE(r.size(), 6u + 4 + 1 + 4);
  // EXPECT_GE does not stop the function, and the fixed offsets and end() - 4 below need these
  // bytes.
  if (r.size() < 15) return {};
  uint16_t l = ReadBigEndian16(r.data()), c = ReadBigEndian16(r.data() + 6), u = ReadBigEndian16(r.data() + 8);
  EXPECT_EQ(l, r.size() - 6);
  // Besides the stream, the body holds 4 bytes of C and U and 4 trailing zeros, hence 8.
  EXPECT_EQ(c + 8u, l);
  EXPECT_EQ(u, data.size());
  EXPECT_EQ(Bytes(r.end() - 4, r.end()), Bytes(4, 0));
  int slot = 0;
  Bytes text = OpenPackedResource(r.data(), static_cast<uint32_t>(r.size()), &slot);
  EXPECT_EQ(text.size(), u + kTextTailZeros) << "code " << slot;
  // A failed unpack comes back empty here, which differs from the callers' non-empty data, so
  // their comparison fails as well.
  return TakeText(text, u);
}

Bytes Repeat(const Bytes& unit, size_t size) {
  Bytes b;
  while (b.size() < size) b.push_back(unit[b.size() % unit.size()]);
  return b;
}

Bytes AllByteValues() {
  Bytes b;
  for (int i = 0; i < 256; ++i) b.push_back(static_cast<uint8_t>(i));
  return b;
}

Bytes Random(uint32_t seed, size_t size) {
  std::mt19937 rng(seed);
  return RandomBytes(rng, size);
}

// Ten bytes, then `gap` - 10 bytes unlike them, then the ten again.
Bytes RepeatAtDistance(size_t gap) {
  Bytes head = {'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'};
  Bytes b = head;
  // The filler runs from 0x21 to 0x50, which is 'P', one below 'Q', so it shares no byte with the
  // ten and their only earlier copy is `gap` bytes back.
  std::mt19937 rng(gap);
  while (b.size() < gap) b.push_back(static_cast<uint8_t>(0x21 + rng() % 48));
  return Concat(b, head);
}

struct RoundTrip {
  const char* name;
  Bytes data;
};
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }


class PackerRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(PackerRoundTrip, GivesTheBytesBack) { EXPECT_EQ(PackAndUnpack(GetParam().data), GetParam().data); }

INSTANTIATE_TEST_SUITE_P(
    Inputs, PackerRoundTrip,
    testing::Values(RoundTrip{"Zero", {0x00}}, RoundTrip{"RunByte", {0x01}}, RoundTrip{"High", {0xFF}},
                    RoundTrip{"Blank", {' '}}, RoundTrip{"BlankAtEnd", {'a', ' '}},
                    RoundTrip{"BlankBeforeFoldable", {' ', 0x40, ' ', 0x7F}},
                    RoundTrip{"BlankBeforeOthers", {' ', 0x3F, ' ', 0x80, ' ', ' ', ' '}},
                    RoundTrip{"AllByteValues", AllByteValues()},
                    RoundTrip{"AllByteValuesThrice", Repeat(AllByteValues(), 768)},
                    RoundTrip{"EscapedBytesRepeating", Repeat({0x81, 0x02, 0xF0, 0x08, 0x99}, 3000)},
                    RoundTrip{"LongestOfOneByte", Bytes(kMaxPackedText, 'a')},
                    RoundTrip{"LongestOfZeros", Bytes(kMaxPackedText, 0)},
                    RoundTrip{"RepeatAt2047", RepeatAtDistance(2047)},
                    RoundTrip{"RepeatAt2048", RepeatAtDistance(2048)},
                    RoundTrip{"Random", Random(1, 20000)},
                    RoundTrip{"SmallLesson", SampleLessonText(1, 1500)},
                    RoundTrip{"LongLesson", SampleLessonText(2, 8649)},
                    RoundTrip{"LongestLesson", SampleLessonText(3, kMaxPackedText)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Packer, RoundTripsOverManySeeds) {
  for (uint32_t seed = 0; seed < 300; ++seed) {
    std::mt19937 rng(seed);
    size_t size = 1 + rng() % 4000;
    Bytes data;
    switch (seed % 3) {
      case 0: data = RandomBytes(rng, size); break;
      case 1: data = SampleLessonText(seed, size); break;
      default:  // few distinct bytes: many matches, runs and folds
        // The string has six characters before its closing zero, so an index of 0 to 5 never picks
        // that zero.
        for (size_t i = 0; i < size; ++i) data.push_back("a \x81\x05@\xFF"[rng() % 6]);
    }
    ASSERT_EQ(PackAndUnpack(data), data) << "seed " << seed;
  }
}

TEST(Packer, UsesEveryCodeKind) {
  Bytes text = SampleLessonText(7, 8000);
  // Bytes from 0x80 up and from 1 to 8 cannot stand as plain literals, so adding them brings
  // literal runs into the stream.
  Bytes withHigh = Concat(Concat(text, AllByteValues()), Random(3, 40));
  CodeCounts k = CountCodes(PackStream(withHigh.data(), withHigh.size()));
  EXPECT_GT(k.literals, 0u);
  EXPECT_GT(k.folded, 0u);
  for (size_t length : {1, 8}) EXPECT_GT(k.runs[length], 0u) << "run of " << length;
  for (size_t length = kMinMatchLength; length <= kMaxMatchLength; ++length)
    EXPECT_GT(k.references[length], 0u) << "reference of " << length;
}

TEST(Packer, ReachesBackAsFarAsReferencesGo) {
  for (size_t gap : {2047, 2048}) {
    Bytes data = RepeatAtDistance(gap);
    CodeCounts k = CountCodes(PackStream(data.data(), data.size()));
    // Compares two truths: at 2047 the farthest reference must reach the limit, and at 2048, more
    // than eleven bits can hold, it must not.
    EXPECT_EQ(k.farthest == kMaxMatchDistance, gap == kMaxMatchDistance) << gap;
  }
}

TEST(Packer, LessonTextPacksSmall) {
  Bytes text = SampleLessonText(11, 8000);
  // Measures the bare stream, without head or trailer: 8000 bytes must pack into fewer than 6000.
  EXPECT_LT(PackStream(text.data(), text.size()).size(), text.size() * 3 / 4);
}

TEST(Packer, RefusesWhatNoBlockHolds) {
  // One byte over the limit; the first call uses the same buffer with a size of 0.
  Bytes many(kMaxPackedText + 1, 'a');
  EXPECT_TRUE(PackResource(many.data(), 0).empty());
  EXPECT_TRUE(PackResource(many.data(), many.size()).empty());
  // Random bytes grow by their runs' counts, past the 16-bit lengths.
  Bytes noise = Random(5, kMaxPackedText);
  EXPECT_TRUE(PackResource(noise.data(), noise.size()).empty());
}

}  // namespace

}  // namespace dovrel
