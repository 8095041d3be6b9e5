// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/uncompress.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "store/store_errors.h"
#include "store_fixtures.h"
#include "tools/authoring/packer.h"
#include "tools/authoring/sample_text.h"

namespace dovrel {

namespace {

// Tests the unpacker on hand-written streams, spoiled samples and random bytes. Unpack runs it
// once and gathers text, code and success in one value, which the tests hold against exact bytes
// or a failure code. Where messages matter, a recording reporter is in place to count them: one
// for a short stream, none for a success or a missing text. The record walkers read damaged texts
// to show that the zeros after a text stop them inside the buffer.
struct Unpacked {
  bool ok = false;
  Bytes text;  // with the zeros after it
  int code = 0;
};

// Unpacks from a heap copy of the stream's bytes, so that a read past them
// is caught by the sanitizers.
Unpacked Unpack(const Bytes& stream, uint32_t u) {
  auto copy = std::make_unique<uint8_t[]>(stream.size() + 1);
  std::copy(stream.begin(), stream.end(), copy.get());
  StreamDescriptor d{copy.get(), static_cast<uint32_t>(stream.size()), u};
  Unpacked r;
  r.text = UnCompress(&d, &r.code);
  r.ok = !r.text.empty();
  return r;
}

// From a plain literal the string ends at the first zero byte, so texts with zeros inside are
// written as byte lists.
Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes WithTail(Bytes text) {
  text.resize(text.size() + kTextTailZeros, 0);
  return text;
}

struct GoodCase {
  const char* name;
  Bytes stream;
  uint32_t u;
  Bytes text;
};
void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }


class UnCompressGood : public testing::TestWithParam<GoodCase> {};

TEST_P(UnCompressGood, MakesTheTextAndZerosAfterIt) {
  StoreReportRecording boxes;
  const GoodCase& c = GetParam();
  Unpacked r = Unpack(c.stream, c.u);
  ASSERT_TRUE(r.ok) << "code " << r.code;
  EXPECT_EQ(r.text, WithTail(c.text));
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(boxes.count(), 0u);
}

// In 0x80 0x1F the distance is 3 and the length 10: three bytes are there to copy, and the other
// seven are read from what the copy itself has just written. Codes that run past the wanted length
// are cut, not refused: 0x80 0x0F asks for ten bytes and gives the three that still fit in
// "abbbb".
INSTANTIATE_TEST_SUITE_P(
    Codes, UnCompressGood,
    testing::Values(
        GoodCase{"PlainLiterals", {0x00, 0x09, 0x41, 0x7F}, 4, {0x00, 0x09, 0x41, 0x7F}},
        GoodCase{"LiteralRun", {0x03, 0x80, 0xFF, 0x01, 'z'}, 4, {0x80, 0xFF, 0x01, 'z'}},
        GoodCase{"LiteralRunOfEight", {0x08, 1, 2, 3, 4, 5, 6, 7, 8}, 8, {1, 2, 3, 4, 5, 6, 7, 8}},
        GoodCase{"LiteralRunOfZeros", {0x02, 0x00, 0x00, 'a'}, 3, {0x00, 0x00, 'a'}},
        GoodCase{"BackReference", Concat(B("abc"), {0x80, 0x18}), 6, B("abcabc")},
        GoodCase{"LongestBackReference", Concat(B("abcd"), {0x80, 0x27}), 14, B("abcdabcdabcdab")},
        GoodCase{"OverlapRepeatsLastBytes", Concat(B("abc"), {0x80, 0x1F}), 13, B("abcabcabcabca")},
        GoodCase{"DistanceOneRepeatsByte", {'x', 0x80, 0x0F}, 11, B("xxxxxxxxxxx")},
        GoodCase{"BlankAndLetter", {'a', 0xE2, 0xC0, 0xFF}, 7, {'a', ' ', 'b', ' ', '@', ' ', 0x7F}},
        GoodCase{"CutAtOutputEnd", B("abcdef"), 4, B("abcd")},
        GoodCase{"BackReferenceCutAtOutputEnd", {'a', 'b', 0x80, 0x0F}, 5, B("abbbb")},
        GoodCase{"LiteralRunCutAtOutputEnd", {0x05, 1, 2, 3, 4, 5}, 3, {1, 2, 3}},
        GoodCase{"BlankAloneAtOutputEnd", {'a', 0xE2}, 2, B("a ")},
        GoodCase{"LeftoverInputIgnored", {'a', 0x80}, 1, B("a")},
        // A run the stream cuts short still counts when it fills the text.
        GoodCase{"CutRunThatFillsTheText", {0x05, 'a', 'b'}, 2, B("ab")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnCompress, BackReferenceReachesBack2047Bytes) {
  Bytes text;
  for (int i = 0; i < 2047; ++i) text.push_back(static_cast<uint8_t>('a' + i % 26));
  Bytes stream = Concat(text, {0xBF, 0xFA});  // distance 2047, length 5
  Unpacked r = Unpack(stream, 2052);
  ASSERT_TRUE(r.ok);
  // The 2047 letters stop 19 into the alphabet, so carrying on the cycle would give "tuvwx";
  // "abcde" shows that the copy began at the text's first byte.
  EXPECT_EQ(Bytes(r.text.begin() + 2047, r.text.begin() + 2052), B("abcde"));
}

struct BadCase {
  const char* name;
  Bytes stream;
  uint32_t u;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }


class UnCompressShort : public testing::TestWithParam<BadCase> {};

TEST_P(UnCompressShort, FailsWithCodeFiveAndTheMessage) {
  StoreReportRecording boxes;
  Unpacked r = Unpack(GetParam().stream, GetParam().u);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.code, kStoreShortStream);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_EQ(StoreReportRecording::Messages()[0], "UnCompress() buffer error!");
}

// Each stream ends or breaks before the text is full. 0x80 0x10 asks for distance 2 when one byte
// is written, 0x80 0x08 for distance 1 when none is, and distance 0 is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Streams, UnCompressShort,
    testing::Values(BadCase{"OneByteShort", B("abc"), 4},
                    BadCase{"BlankAndLetterOneShort", {0xE1}, 3},
                    BadCase{"ReferenceBeforeTextStart", {'a', 0x80, 0x10}, 4},
                    BadCase{"ReferenceAtVeryStart", {0x80, 0x08}, 3},
                    BadCase{"ReferenceOfDistanceZero", {'a', 0x80, 0x00}, 4},
                    BadCase{"TwoByteCodeCutOff", {'a', 0x80}, 3},
                    BadCase{"LiteralRunCutOff", {0x04, 'a', 'b'}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnCompress, NothingToUnpackIsCodeFourWithoutMessage) {
  StoreReportRecording boxes;
  const uint8_t stream[] = {'a'};
  StreamDescriptor noText{stream, 1, 0};
  StreamDescriptor noStream{nullptr, 1, 1};
  for (const StreamDescriptor* d : {&noText, &noStream, static_cast<StreamDescriptor*>(nullptr)}) {
    int code = 0;
    EXPECT_TRUE(UnCompress(d, &code).empty());
    EXPECT_EQ(code, kStoreNoText);
  }
  EXPECT_TRUE(UnCompress(&noText, nullptr).empty());
  EXPECT_EQ(boxes.count(), 0u);
}

// Record walks as the layout and the index list do them, reading the buffer
// with bounds checks: a text without its closing zeros must still end inside.
size_t WalkLessonRecords(const Bytes& b) {
  // A lesson record is two bytes and a zero-ended string; a zero where a record would start ends
  // the list. For the text 0x90 alone, p goes to 2, then 3, and stops there, so the buffer must
  // reach three bytes past the text.
  size_t p = 0;
  while (b.at(p)) {
    p += 2;
    while (b.at(p)) ++p;
    ++p;
  }
  return p;
}

size_t WalkIndexRecords(const Bytes& b) {
  // An index record is four bytes and a zero-ended string; a zero as its third byte ends the list.
  // For 0x01 0x40 0x80, p goes to 4, then 5, and the loop test reads offset 7, the fifth byte past
  // the text and the longest reach among these cases.
  size_t p = 0;
  while (b.at(p + 2)) {
    p += 4;
    while (b.at(p)) ++p;
    ++p;
  }
  return p;
}

TEST(UnCompress, RecordWalkOverTextWithoutClosingZerosStopsInside) {
  const Bytes damaged[] = {{0x90}, {0x90, 0x05}, B("\x90\x05" "abc"), {0x90, 0x05, 'a', 0, 0x91},
                           {0x01, 0x40}, {0x01, 0x40, 0x80}, {0x01, 0x40, 0x80, 0x02},
                           B("\x01\x40\x80\x02" "ab")};
  // Each text goes through both walks, whichever kind it was cut from, and at() turns an overrun
  // into an exception.
  for (const Bytes& text : damaged) {
    Unpacked r = Unpack(LiteralStream(text), static_cast<uint32_t>(text.size()));
    ASSERT_TRUE(r.ok);
    EXPECT_NO_THROW(WalkLessonRecords(r.text)) << text.size();
    EXPECT_NO_THROW(WalkIndexRecords(r.text)) << text.size();
  }
}

// Hostile streams: whatever the bytes, the unpacker makes the whole text or
// fails with code 5, and reads nothing outside the stream or before the text.
Bytes HostileStream(std::mt19937& rng, uint32_t seed) {
  switch (seed % 3) {
    case 0: return RandomBytes(rng, rng() % 300);
    case 1: {  // mostly back-references, many of them reaching too far
      Bytes s;
      for (size_t n = rng() % 200; n; --n) s.push_back(static_cast<uint8_t>(rng() % 3 ? 0x80 + rng() % 64 : rng()));
      return s;
    }
    default: {  // a sound stream with a few bytes spoiled and its end cut
      Bytes s = PackStream(SampleLessonText(seed, 600).data(), 600);
      for (int k = 0; k < 3; ++k) s[rng() % s.size()] = static_cast<uint8_t>(rng());
      s.resize(rng() % (s.size() + 1));
      return s;
    }
  }
}

TEST(UnCompress, HostileStreamsFailCleanly) {
  StoreReportRecording boxes;
  size_t failures = 0;
  for (uint32_t seed = 0; seed < 3000; ++seed) {
    std::mt19937 rng(seed);
    Bytes stream = HostileStream(rng, seed);
    // Never 0, which would give kStoreNoText instead of the code expected below.
    uint32_t u = 1 + rng() % 700;
    Unpacked r = Unpack(stream, u);
    if (r.ok) {
      ASSERT_EQ(r.text.size(), u + kTextTailZeros) << "seed " << seed;
      EXPECT_EQ(Bytes(r.text.end() - kTextTailZeros, r.text.end()), Bytes(kTextTailZeros, 0)) << "seed " << seed;
    } else {
      ASSERT_EQ(r.code, kStoreShortStream) << "seed " << seed;
      ++failures;
    }
  }
  // One message for each failure and none for the successes; the next check keeps the test from
  // passing without a single bad stream.
  EXPECT_EQ(boxes.count(), failures);
  EXPECT_GT(failures, 0u);
}

}  // namespace

namespace {

TEST(StoreReport, WithoutAReporterOfItsOwnTheMessageGoesToStderr) {
  // Null selects the default reporter, which adds a newline to the message.
  SetStoreReporter(nullptr);
  testing::internal::CaptureStderr();
  Unpacked r = Unpack(B("abc"), 4);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "UnCompress() buffer error!\n");
  EXPECT_EQ(r.code, kStoreShortStream);
}

}  // namespace

}  // namespace dovrel
