// SPDX-License-Identifier: GPL-3.0-or-later
#include "textcode/code_tables.h"

#include <array>

namespace dovrel {

namespace {

// Builds two 256-entry tables at compile time from short lists kept in code order: one gives the
// UTF-16 unit or pair of units for a code, the other a single byte for a font with alef at 224.
// Both builders first fill in default values and then overwrite ranges, so the order of their
// steps matters. The accessors index by a uint8_t, which cannot run past 256 entries. PlainCode
// reads its letters from the one-byte table, so a change to the pointed letters there changes its
// results too.
constexpr char16_t kUnicodeAlef = 0x05D0;
constexpr int kFirstDageshCode = 69;  // 65..68 are the shins
constexpr int kLastDageshCode = 87;
constexpr int kVavHolamCode = 88;
constexpr uint8_t kOneByteAlef = 224;
constexpr char16_t kQamats = 0x05B8;
constexpr char16_t kSheva = 0x05B0;
constexpr char16_t kHolam = 0x05B9;
constexpr char16_t kFinalKaf = 0x05DA;
constexpr char16_t kFinalKafDagesh = 0xFB3A;
constexpr char16_t kLamed = 0x05DC;
constexpr char16_t kLamedDagesh = 0xFB3C;

// Codes 21..31 in code order.
constexpr char16_t kPointUnits[] = {0x05B4, 0x05B8, 0x05B7, 0x05B5, 0x05B6, 0x05BB,
                                    0x05B0, 0x05B3, 0x05B2, 0x05B1, 0x05B9};

// Codes 65..88 in code order: shin with dots, then letters with dagesh or
// mapiq, then vav with holam.
constexpr char16_t kPointedLetterUnits[] = {
    0xFB2A, 0xFB2B, 0xFB2C, 0xFB2D, 0xFB31, 0xFB32, 0xFB33, 0xFB34, 0xFB35, 0xFB36, 0xFB38, 0xFB39,
    0xFB3A, 0xFB3B, 0xFB3C, 0xFB3E, 0xFB40, 0xFB41, 0xFB44, 0xFB46, 0xFB47, 0xFB49, 0xFB4A, 0xFB4B};

// Codes 69..87: the plain letter under each letter with dagesh or mapiq.
constexpr uint8_t kPlainLetterBytes[] = {225, 226, 227, 228, 229, 230, 232, 233, 234, 235,
                                         236, 238, 240, 241, 244, 246, 247, 249, 250};
constexpr uint8_t kFinalKafByte = 234, kReshByte = 248, kShinByte = 249, kVavByte = 229, kLamedByte = 236;

// ASCII signs that keep their own value. The gaps 65..90 and 97..123 hold Hebrew letters in this
// code, so Latin letters have no place here.
constexpr bool IsAsciiCode(int code) { return (code >= 32 && code <= 64) || (code >= 91 && code <= 96); }

constexpr std::array<UnicodeRow, 256> BuildUnicodeRows() {
  std::array<UnicodeRow, 256> rows{};
  // Every code starts as itself with no second unit. The lines below replace the table's own
  // codes, and ASCII signs and codes outside 16..123 keep this default.
  for (int c = 0; c < 256; ++c) rows[c] = {static_cast<char16_t>(c), 0};
  rows[16] = {kQamats, kFinalKaf};
  rows[17] = {kQamats, kFinalKafDagesh};
  rows[18] = {kSheva, kFinalKaf};
  rows[19] = {kSheva, kFinalKafDagesh};
  rows[20] = {0xFB48, 0};
  for (int c = kFirstPointCode; c <= kLastPointCode; ++c) rows[c] = {kPointUnits[c - kFirstPointCode], 0};
  for (int c = kFirstPointedLetterCode; c <= kVavHolamCode; ++c) rows[c] = {kPointedLetterUnits[c - kFirstPointedLetterCode], 0};
  rows[89] = {kHolam, kLamedDagesh};
  rows[90] = {kHolam, kLamed};
  // Alef to tav run in step with Unicode, so 97 gives U+05D0 and 123 gives U+05EA.
  for (int c = kAlefCode; c <= kTavCode; ++c) rows[c] = {static_cast<char16_t>(kUnicodeAlef + c - kAlefCode), 0};
  return rows;
}

constexpr std::array<uint8_t, 256> BuildOneByteTable() {
  std::array<uint8_t, 256> bytes{};
  // Codes that are neither ASCII signs nor outside the table start at 0. The fills below cover the
  // letters, so that of the table's codes just the points 21..31 stay 0, which is what marks them
  // as dropped.
  for (int c = 0; c < 256; ++c) bytes[c] = IsAsciiCode(c) || c < kFirstTableCode || c > kLastTableCode ? c : 0;
  // These four codes are a final kaf with its vowel, with or without dagesh; with one byte to
  // give, just the letter is kept.
  for (int c = 16; c <= 19; ++c) bytes[c] = kFinalKafByte;
  bytes[20] = kReshByte;
  for (int c = kFirstPointedLetterCode; c < kFirstDageshCode; ++c) bytes[c] = kShinByte;
  for (int c = kFirstDageshCode; c <= kLastDageshCode; ++c) bytes[c] = kPlainLetterBytes[c - kFirstDageshCode];
  bytes[kVavHolamCode] = kVavByte;
  bytes[89] = bytes[90] = kLamedByte;
  for (int c = kAlefCode; c <= kTavCode; ++c) bytes[c] = static_cast<uint8_t>(kOneByteAlef + c - kAlefCode);
  return bytes;
}

constexpr auto kUnicodeRows = BuildUnicodeRows();

// An entry too many in a list would go unread and could shift those after it, so the lengths are
// tied to the code ranges.
static_assert(sizeof kPointUnits / sizeof *kPointUnits == kLastPointCode - kFirstPointCode + 1);
static_assert(sizeof kPointedLetterUnits / sizeof *kPointedLetterUnits == kVavHolamCode - kFirstPointedLetterCode + 1);
static_assert(sizeof kPlainLetterBytes == kLastDageshCode - kFirstDageshCode + 1);

}  // namespace

constinit const std::array<uint8_t, 256> kOneByteTable = BuildOneByteTable();

UnicodeRow UnicodeRowOf(uint8_t code) { return kUnicodeRows[code]; }

// Goes through the one-byte table and back: 66 gives 249, and 249 - 224 + 97 is 122, the plain
// shin. Points are tested first because they would otherwise fall through and be returned
// unchanged.
uint8_t PlainCode(uint8_t code) {
  if (IsPointCode(code)) return 0;
  constexpr uint8_t kLastPointedLetterCode = 90;
  constexpr uint8_t kOneByteAlef = 224;
  if (code >= kFirstPointedLetterCode && code <= kLastPointedLetterCode)
    return static_cast<uint8_t>(OneByteOf(code) - kOneByteAlef + kAlefCode);
  return code;
}

}  // namespace dovrel
