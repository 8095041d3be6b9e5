// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "textcode/code_tables.h"

namespace dovrel {

namespace {

// alef..tav including the final forms, in code order 97..123.
constexpr char16_t kLetters[] = u"אבגדהוזחטיךכלםמןנסעףפץצקרשת";

uint8_t OneByteLetter(char16_t letter) { return static_cast<uint8_t>(224 + (letter - u'א')); }

struct PointedRow {
  uint8_t code;
  char16_t first, second;
  char16_t plainLetter;  // what the search folds it to; 0 for a point (dropped)
};

// The rows of codes 16..31 and 65..90, written out from the Unicode names.
const PointedRow kPointedRows[] = {
    {16, 0x05B8, u'ך', u'ך'},  // qamats, final kaf
    {17, 0x05B8, 0xFB3A, u'ך'},  // qamats, final kaf with dagesh
    {18, 0x05B0, u'ך', u'ך'},  // sheva, final kaf
    {19, 0x05B0, 0xFB3A, u'ך'},  // sheva, final kaf with dagesh
    {20, 0xFB48, 0, u'ר'},  // resh with dagesh
    {21, 0x05B4, 0, 0},  // hiriq
    {22, 0x05B8, 0, 0},  // qamats
    {23, 0x05B7, 0, 0},  // patah
    {24, 0x05B5, 0, 0},  // tsere
    {25, 0x05B6, 0, 0},  // segol
    {26, 0x05BB, 0, 0},  // qubuts
    {27, 0x05B0, 0, 0},  // sheva
    {28, 0x05B3, 0, 0},  // hataf qamats
    {29, 0x05B2, 0, 0},  // hataf patah
    {30, 0x05B1, 0, 0},  // hataf segol
    {31, 0x05B9, 0, 0},  // holam
    {65, 0xFB2A, 0, u'ש'},  // shin with shin dot
    {66, 0xFB2B, 0, u'ש'},  // shin with sin dot
    {67, 0xFB2C, 0, u'ש'},  // shin with dagesh and shin dot
    {68, 0xFB2D, 0, u'ש'},  // shin with dagesh and sin dot
    {69, 0xFB31, 0, u'ב'},
    {70, 0xFB32, 0, u'ג'},
    {71, 0xFB33, 0, u'ד'},
    {72, 0xFB34, 0, u'ה'},  // he with mapiq
    {73, 0xFB35, 0, u'ו'},
    {74, 0xFB36, 0, u'ז'},
    {75, 0xFB38, 0, u'ט'},
    {76, 0xFB39, 0, u'י'},
    {77, 0xFB3A, 0, u'ך'},
    {78, 0xFB3B, 0, u'כ'},
    {79, 0xFB3C, 0, u'ל'},
    {80, 0xFB3E, 0, u'מ'},
    {81, 0xFB40, 0, u'נ'},
    {82, 0xFB41, 0, u'ס'},
    {83, 0xFB44, 0, u'פ'},
    {84, 0xFB46, 0, u'צ'},
    {85, 0xFB47, 0, u'ק'},
    {86, 0xFB49, 0, u'ש'},
    {87, 0xFB4A, 0, u'ת'},
    {88, 0xFB4B, 0, u'ו'},  // vav with holam
    {89, 0x05B9, 0xFB3C, u'ל'},  // holam, lamed with dagesh
    {90, 0x05B9, u'ל', u'ל'},  // holam, lamed
};

TEST(CodeTables, PointedLettersAndPoints) {
  for (const PointedRow& row : kPointedRows) {
    SCOPED_TRACE(row.code);
    UnicodeRow got = UnicodeRowOf(row.code);
    EXPECT_EQ(got.first, row.first);
    EXPECT_EQ(got.second, row.second);
    EXPECT_EQ(OneByteOf(row.code), row.plainLetter ? OneByteLetter(row.plainLetter) : 0);
  }
}

TEST(CodeTables, LettersInCodeOrder) {
  ASSERT_EQ(std::char_traits<char16_t>::length(kLetters), 27u);
  for (int k = 0; k < 27; ++k) {
    uint8_t code = static_cast<uint8_t>(97 + k);
    EXPECT_EQ(UnicodeRowOf(code).first, kLetters[k]) << int(code);
    EXPECT_EQ(UnicodeRowOf(code).second, 0) << int(code);
    EXPECT_EQ(OneByteOf(code), 224 + k) << int(code);
  }
}

TEST(CodeTables, AsciiAndCodesWithoutMeaningPassThrough) {
  const char ascii[] = " !\"#$%&'()*+,-./0123456789:;<=>?@[\\]^_`";
  for (const char* c = ascii; *c; ++c) {
    uint8_t code = static_cast<uint8_t>(*c);
    EXPECT_EQ(UnicodeRowOf(code).first, code) << *c;
    EXPECT_EQ(UnicodeRowOf(code).second, 0) << *c;
    EXPECT_EQ(OneByteOf(code), code) << *c;
  }
  for (int code = 0; code < 256; ++code) {
    if (code >= 16 && code <= 123) continue;
    EXPECT_EQ(UnicodeRowOf(code).first, code) << code;
    EXPECT_EQ(UnicodeRowOf(code).second, 0) << code;
    EXPECT_EQ(OneByteOf(code), code) << code;
  }
}

}  // namespace

}  // namespace dovrel
